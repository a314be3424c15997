#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/storage/temp_dir.h"

namespace zentrix {

// A test with the content of tests/assets/ laid over the game's. It fails on any fault that it does not take.
class FaultCheckedTest : public testing::Test, public Tracked {
protected:
    FaultCheckedTest() {
        Assets::SetOverlay(Assets::ProgramDir() + "/test_assets");
        Clock::Set(DateTime::Of(2027, 3, 5, 12));
        Log::faulted.Connect(*this, [this](std::string_view fault) { faults_.emplace_back(fault); });
    }
    ~FaultCheckedTest() override { EXPECT_EQ(faults_, std::vector<std::string>{}) << "faults"; }

    std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }

private:
    std::vector<std::string> faults_;
};

// The engine alone, with no window and no scene, over a fresh store.
class EngineTest : public FaultCheckedTest {
protected:
    EngineTest() { Restart(); }

    void Restart(Display display = Display::None) {
        app.reset();
        app.emplace(AppOptions{.dataDir = dataDir.Path(), .display = display});
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app->Step();
    }
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * Time::kFrameRate))); }

    TempDir dataDir;
    std::optional<Application> app;
};

}  // namespace zentrix

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/stand_in_host.h"
#include "engine/core/signal.h"
#include "engine/platform/input.h"
#include "engine/storage/temp_dir.h"
#include "engine/ui/ui_system.h"
#include "scenes/game.h"

namespace zentrix {

// The game did not offer what the player looked for.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The longest stretch of game time that a tool asks for at once: a day, whose frames an int counts.
constexpr float kLongestWait = 24 * 60 * 60;

struct DriverOptions {
    std::uint64_t seed = 1;
    std::string dataDir;                   // Empty for a fresh temporary one.
    bool draw = false;                     // Screenshots need it.
    Display display = Display::Offscreen;  // Where it draws.
    Start start = Start::Game;
};

// Runs the real game without a window and faster than real time, and acts on it only as a player can.
class Driver : public Tracked {
public:
    // The game starts with the first frame that is asked for, so that the clock and the store can be prepared.
    explicit Driver(DriverOptions options = {});
    ~Driver() override;

    Application& App();
    std::uint64_t Seed() const { return options_.seed; }
    bool SaveIsTemporary() const { return tempDir_.has_value(); }
    const std::string& DataDir() const { return options_.dataDir; }
    // Quits as the window's close button does. The next frame starts the game again, over the same store.
    void Quit();
    // Quits, starts again and waits for the menu.
    void Restart();

    void Step(int frames = 1);
    void Wait(float seconds);
    // Runs frames until the condition holds; false if the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, float maxSeconds);
    // "menu" or "play". Throws PlayError if it does not come.
    void UntilScene(std::string_view name);

    // Presses a key and lets it go again, after one frame at least.
    void Press(Key key, float seconds = 0);
    // Both take effect with the next frame. Points are interface units from the top left corner.
    void SetKey(Key key, bool down);
    void Pointer(PointerEvent::Kind kind, Vec2 point, int finger = 0);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);

    // What can be read and pressed now: in view and under no panel.
    std::vector<UiSystem::VisibleText> Texts();
    std::vector<UiSystem::PressableButton> Buttons();
    bool Sees(std::string_view partOfText);
    // A button goes by its object's name or by its label. Tap throws PlayError if there is none.
    bool CanTap(std::string_view button) { return PointOf(button).has_value(); }
    void Tap(std::string_view button);
    // Where that button is, if it can be pressed.
    std::optional<Vec2> PointOf(std::string_view button);

    // How rewarded videos end from now on. At first they count as watched.
    void SetVideo(VideoPolicy policy) { host_.video = policy; }

    // Writes the picture as a PNG.
    void Shot(const std::string& file);

    const std::vector<std::string>& Faults() const { return faults_; }

    // Around each frame of the game.
    Signal<> stepping, stepped;

private:
    DriverOptions options_;
    std::optional<TempDir> tempDir_;
    std::vector<std::string> faults_;
    std::uint64_t starts_ = 0;
    StandInHost host_{VideoPolicy::Watched};
    std::unique_ptr<Game> game_;
};

}  // namespace zentrix

#pragma once

#include <memory>

#include "engine/platform/scene_manager.h"
#include "engine/ui/slider.h"
#include "widgets/widgets.h"

namespace zentrix {

// The scene between all others: the splash on the first start, then a hint and a bar of fixed speed.
class Loading : public Component {
public:
    bool isloading = false;
    Text* hintText = nullptr;
    Text* versionText = nullptr;
    Slider* fill = nullptr;
    CanvasGroup* loadingTip = nullptr;  // The splash.

    static Loading& Build();

    // Holds the loaded scene back until the bar is full.
    void Show(std::shared_ptr<SceneLoad> operation);

    void OnCreate() override;
    void OnFirstActivation() override { StartTask(Start()); }
    void OnFrame(float deltaTime) override;

private:
    // The bar grows at a fixed speed, and only the last stretch of its width is in sight.
    static constexpr float kStartWidth = 1000, kFullWidth = 1300, kGrowth = 300;

    Task Start();
    SceneObject& View() const { return Object().Child(0); }

    std::shared_ptr<SceneLoad> currentLoadingOperation_;
    float width_ = kStartWidth;
};

}  // namespace zentrix

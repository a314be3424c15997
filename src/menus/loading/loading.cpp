/*
 * Fades out the splash on the first start, then requests the next scene and holds it back while a
 * timed bar fills. Start sets isloading, and from then on OnFrame moves the bar and finally
 * releases the scene.
 */
#include "menus/loading/loading.h"

#include "battle/pools/pools.h"
#include "battle/sound/sound_controller.h"
#include "data/data_param.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"

namespace zentrix {
namespace {

constexpr float kSplashSeconds = 2.5f;

// The first menu makes the sound controller, which then stays.
bool IsFirstLoad() {
    return !SoundController::instance;
}

}  // namespace

void Loading::OnCreate() {
    loadingTip->SetActive(IsFirstLoad());
    View().SetActive(!IsFirstLoad());
}

Task Loading::Start() {
    if (IsFirstLoad()) {
        // Cubic easing holds the splash at first: halfway through, its alpha is still 0.875.
        co_await Tween(kSplashSeconds, Ease::cubicIn, [this](float t) { loadingTip->color.a = 1 - t; });
        View().SetActive(true);
    }
    // Nothing suspends between here and Show, so OnFrame finds the operation already set.
    isloading = true;
    ClearAllPools();
    hintText->SetText(DataParam::hints[Random::Index(DataParam::hints.size())]);
    versionText->SetText("Version: " + std::string(Application::kVersion));
    Show(SceneManager::Load(DataParam::nextSceneAfterLoad));
}

void Loading::Show(std::shared_ptr<SceneLoad> operation) {
    currentLoadingOperation_ = std::move(operation);
    currentLoadingOperation_->allowSceneActivation = false;
}

void Loading::OnFrame(float deltaTime) {
    if (!isloading) return;
    width_ += kGrowth * deltaTime;
    // From 1000 to 1300 at 300 a second takes one second; at 1150 the bar is half full.
    fill->SetValue((width_ - kStartWidth) / (kFullWidth - kStartWidth));
    if (width_ < kFullWidth) return;
    isloading = false;
    currentLoadingOperation_->allowSceneActivation = true;
}

}  // namespace zentrix

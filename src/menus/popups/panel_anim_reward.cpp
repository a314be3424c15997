/*
 * Plays the reward animation on a fixed timeline and calls back after one second. ActiveMe starts
 * two tasks side by side: Animate moves the picture, the flash and the fade, while Complete waits
 * and then reports. Neither of them switches the panel off; the particles' stopped signal does, so
 * the sparkle length is part of the timing.
 */
#include "menus/popups/panel_anim_reward.h"

#include "engine/animation/tween.h"
#include "menus/popups/sparkles.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

constexpr float kSuspenseSeconds = 1;
constexpr float kRattleSeconds = 0.75f;
// Sparkles start at 0.75 s and last up to 0.7 s, so the panel goes off at about 1.45 s, after the
// callback at 1 s.
static_assert(kRattleSeconds + kSparkleSeconds > kSuspenseSeconds, "hiding the panel would cancel the reward");

}  // namespace

PanelAnimReward& PanelAnimReward::Build(SceneObject& parent) {
    SceneObject& root = AddNode(parent, "RewardAnimation");
    root.SetActive(false);
    auto& self = root.Add<PanelAnimReward>();
    SceneObject& shade = AddShade(root, "Shade");
    shade.SetActive(true);
    self.fade_ = &shade.Add<CanvasGroup>();
    AddSunburst(shade, {0, 0, 760, 760}).Object().Add<PopIn>();
    self.iconImg = &AddIcon(shade, "Icon", {0, 0, 280, 240});
    self.flash_ = &AddImage(shade, "Flash", {0, 0, 1100, 1100}, "glow");
    // A child of the root and not of the shade, so the fade does not dim the sparkles.
    self.particle = &AddSparkles(root, {});
    auto& callback = self.particle->Object().Add<CallbackParticleController>();
    callback.disablePanelAnim = true;
    callback.panelAnimReward = &self;
    return self;
}

void PanelAnimReward::ActiveMe(Callback<> complete, std::string_view sprite) {
    // Switching off first ends the tasks of a run still under way, along with a callback it has
    // not made yet.
    SetActive(false);
    iconImg->SetSprite(sprite);
    SetActive(true);
    StartTask(Animate());
    StartTask(Complete(std::move(complete)));
}

void PanelAnimReward::ActiveMe(SceneObject& object, std::string_view sprite) {
    objAfterEnd = &object;
    ActiveMe({object, [&object] { object.SetActive(true); }}, sprite);
}

Task PanelAnimReward::Complete(Callback<> complete) {
    co_await WaitSeconds(kSuspenseSeconds);
    complete();
}

Task PanelAnimReward::Animate() {
    SceneObject* icon = &iconImg->Object();
    // An earlier run left these faded out and open to clicks.
    fade_->color.a = 1;
    fade_->blocksInput = true;
    flash_->color.a = 0;
    co_await Tween(kRattleSeconds, Ease::linear, [icon](float t) {
        icon->localRotation = 14 * t * std::sin(t * t * 50);
        icon->localScale = Vec2{1, 1} * (0.8f + 0.35f * t);
    });
    EventAnim();
    co_await Tween(kSuspenseSeconds - kRattleSeconds, Ease::out, [this, icon](float t) {
        // Goes on from 1.15, where the rattle ended with 0.8 + 0.35.
        icon->localScale = Vec2{1, 1} * (1.15f + 0.4f * t);
        flash_->color.a = t;
    });
    co_await Tween(0.2f, Ease::linear, [this](float t) { fade_->color.a = 1 - t; });
    fade_->blocksInput = false;
}

void CallbackParticleController::OnFirstActivation() {
    Object().Get<ParticleView>()->stopped.Connect(*this, [this] {
        if (disablePanelAnim) return panelAnimReward->SetActive(false);
        if (panelAnimReward->objAfterEnd) panelAnimReward->objAfterEnd->SetActive(true);
    });
}

}  // namespace zentrix

#include "battle/hud/see_through.h"

#include <algorithm>

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "enemies/base/auto_target.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"

namespace zentrix {
namespace {

constexpr float kFadedAlpha = 0.35f;
constexpr float kFadePerSecond = 4;
// From the middle of a body, in world units. Feet may touch a button, as they do on level ground.
constexpr float kBodyReach = 0.45f;

}  // namespace

void SeeThrough::OnAfterFrame(float deltaTime) {
    const bool fades = (givesWayTo && givesWayTo->IsActiveSelf()) || HidesSomeone();
    color.a = MoveTowards(color.a, fades ? kFadedAlpha : 1, kFadePerSecond * deltaTime);
}

bool SeeThrough::HidesSomeone() const {
    if (!Camera::main || !PlayerController::instance) return false;
    const Vec2 middle = Camera::main->Position() + Position() / kArtPerWorldUnit;
    const Rect covered = Rect::Around(middle, size_ / kArtPerWorldUnit).Grown(kBodyReach);
    return covered.Contains(PlayerController::instance->Position()) ||
           std::ranges::any_of(GameController::instance->autoTarget,
                               [&](const AutoTarget* enemy) { return covered.Contains(enemy->Origin()); });
}

}  // namespace zentrix

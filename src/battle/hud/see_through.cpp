#include "battle/hud/see_through.h"

#include <algorithm>

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "enemies/base/auto_target.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"

namespace zentrix {
namespace {

constexpr float kFadedAlpha = 0.3f;
constexpr float kFadePerSecond = 5;

// What takes hits, from head to feet; the middle alone for what has no area of its own.
Rect BodyOf(const Component& fighter) {
    Collider* body = fighter.Object().Get<Collider>();
    return body ? body->Bounds() : Rect::Around(fighter.Position(), {});
}

}  // namespace

void SeeThrough::OnAfterFrame(float deltaTime) {
    const bool fades = (givesWayTo && givesWayTo->IsActiveSelf()) || HidesSomeone();
    color.a = MoveTowards(color.a, fades ? kFadedAlpha : 1, kFadePerSecond * deltaTime);
}

bool SeeThrough::HidesSomeone() const {
    if (!Camera::main || !PlayerController::instance) return false;
    const Vec2 middle = Camera::main->Position() + Position() / kArtPerWorldUnit;
    const Rect covered = Rect::Around(middle, size_ / kArtPerWorldUnit);
    const auto behind = [&covered](const Component* fighter) { return covered.Overlaps(BodyOf(*fighter)); };
    return behind(PlayerController::instance) || std::ranges::any_of(GameController::instance->autoTarget, behind);
}

}  // namespace zentrix

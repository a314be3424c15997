#include "battle/hud/see_through.h"

#include <algorithm>

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/map/map_controller.h"
#include "enemies/base/auto_target.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"

namespace zentrix {
namespace {

constexpr float kFadedAlpha = 0.3f;
constexpr float kFadePerSecond = 5;
// A pit comes in under the controls at the hero's running speed: they begin to fade a little before it gets there, so
// that it never flickers out of sight.
constexpr float kPitLead = 0.6f;

// What takes hits, from head to feet; the middle alone for what has no area of its own.
Rect BodyOf(const Component& fighter) {
    Collider* body = fighter.Object().Get<Collider>();
    return body ? body->Bounds() : Rect::Around(fighter.Position(), {});
}

}  // namespace

Rect WorldUnder(Vec2 middle, Vec2 size) {
    return Rect::Around(Camera::main->Position() + middle / kArtPerWorldUnit, size / kArtPerWorldUnit);
}

bool SeeThrough::Hides() const {
    return Object().IsActiveInScene() && color.a > kHidingOpacity;
}

void SeeThrough::OnAfterFrame(float deltaTime) {
    const bool fades = (givesWayTo && givesWayTo->IsActiveSelf()) || HidesPlay();
    color.a = MoveTowards(color.a, fades ? kFadedAlpha : 1, kFadePerSecond * deltaTime);
}

bool SeeThrough::HidesPlay() const {
    if (!Camera::main || !PlayerController::instance) return false;
    const Rect covered = Covered();
    const auto behind = [&covered](const Component* fighter) { return covered.Overlaps(BodyOf(*fighter)); };
    const GameController& game = *GameController::instance;
    if (behind(PlayerController::instance) || std::ranges::any_of(game.autoTarget, behind)) return true;
    // The soil under the controls is where a pit opens, and a runner has to see it coming.
    const float hero = PlayerController::instance->Position().x;
    return game.currentMap && std::ranges::any_of(game.currentMap->pits, [&covered, hero](const Rect& pit) {
               return pit.max.x > hero && covered.Grown(kPitLead).Overlaps(pit);
           });
}

}  // namespace zentrix

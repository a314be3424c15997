/*
 * Drives a front from the view's left wall towards the map's right end and harms the hero in
 * contact with it. Begin must come first, since it sets the damage and the delays that the other
 * steps use. CameraController then wakes the zone, puts it to rest at a checkpoint and moves it on
 * from its own update.
 */
#include "battle/camera/red_zone.h"

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/map/map_controller.h"
#include "data/data_utils.h"
#include "enemies/base/hero_side.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace zentrix {
namespace {

constexpr Color kRed{1, 0.03798597f, 0, 0.2235294f};
constexpr Color kBlue{0, 0.8888178f, 1, 0.2235294f};
// Scales both paces below: 9.5 becomes 0.95 units a second and 70 becomes 7.
constexpr float kSpeedRedZone = 0.1f;
// It hurries while it is behind the view, so that outrunning it buys little time.
constexpr float kPaceInView = 9.5f;
constexpr float kPaceBehindView = 70;

}  // namespace

void RedZone::ReadFields(Fields& fields) {
    fields.Require("redzone", redzone_);
    fields.Require("lineredzone", lineredzone_);
}

void RedZone::Begin() {
    const CameraController& camera = *CameraController::instance;
    SetPosition({camera.WallX(kLeftWall), camera.Position().y});
    const bool normal = DataUtils::modeSelected == NORMAL;
    // Normal mode deals 20 for every 2 seconds of contact, any other mode 35 for every second.
    damageRedZone_ = normal ? 20 : 35;
    maxTimeResetRedZone_ = normal ? 7 : 5;
    maxTimeTakeDamageRedZone_ = normal ? 2 : 1;
}

void RedZone::ActiveRedZone() {
    activeRedZone = true;
    redzone_->color = kRed;
    lineredzone_->startColor = lineredzone_->endColor = {1, 0, 0};
}

void RedZone::DisableRedZone() {
    activeRedZone = false;
    redzone_->color = kBlue;
    lineredzone_->startColor = lineredzone_->endColor = {0, 0, 1};
    timeResetActiveRedZone_ = maxTimeResetRedZone_;
}

void RedZone::SetPosRedZone(float deltaTime) {
    const CameraController& camera = *CameraController::instance;
    const MapController& map = *GameController::instance->currentMap;
    float x = Position().x;
    // The front also advances at rest, when only the harm is off, and stops once past the last
    // zone's right edge.
    if (x < map.RightEdge(static_cast<int>(map.checkpointZones.size()) - 1)) {
        x += (camera.WallX(kLeftWall) > x ? kPaceBehindView : kPaceInView) * kSpeedRedZone * deltaTime;
    }
    SetPosition({x, camera.Position().y});
    if (!activeRedZone && (timeResetActiveRedZone_ -= deltaTime) <= 0) ActiveRedZone();
}

void RedZone::OnContactStay(Collider& other) {
    if (!activeRedZone || !IsHero(other)) return;
    // The wait runs down only during contact and starts at 0, so the first touch hurts at once.
    // Leaving does not renew it: what was left of it counts on at the next touch.
    if ((timeTakeDamgeRedZone_ -= Time::Delta()) > 0) return;
    timeTakeDamgeRedZone_ = maxTimeTakeDamageRedZone_;
    PlayerController::instance->TakeDamage(damageRedZone_);
}

}  // namespace zentrix

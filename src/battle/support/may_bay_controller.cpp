/*
 * Flies the plane across the field and lets people or bombs out on the way. Begin sets its place,
 * speed and kind of flight, and OnFrame does the rest until the plane has passed the right wall
 * and switches itself off. On a drop-in flight it never bombs, even with isAttack set, because
 * passengers are tested first.
 */
#include "battle/support/may_bay_controller.h"

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/map/map_controller.h"
#include "battle/pools/pools.h"
#include "battle/support/npc_controller.h"
#include "battle/support/parachute.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/fields.h"
#include "engine/physics/rigidbody.h"

namespace zentrix {
namespace {

constexpr Vec2 kApproach{-5, 3};
constexpr float kGoneBeyondWall = 5;
constexpr float kBombPeriod = 0.2f;
constexpr int kCourseTrack = 1;

}  // namespace

void MayBayController::ReadFields(Fields& fields) {
    rid_ = Object().Get<Rigidbody>();
    fields.Require("damageboom", damageboom);
}

void MayBayController::Begin(Vec2 pos, bool begin, float speed) {
    isBegin_ = begin;
    SetPosition(pos + kApproach);
    SetActive(true);
    rid_->SetVelocity({speed, 0});
    // A running hero keeps pace with the drop-in flight, so that one climbs out of view.
    auto& look = *Object().Get<SkeletonAnimation>();
    look.SetAnimation(kCourseTrack, look.Find(begin ? "climbAway" : "level"), false);
}

void MayBayController::OnFrame(float deltaTime) {
    // With the wall at x 20, the plane switches off once it is beyond 25.
    if (Position().x > CameraController::instance->WallX(kRightWall) + kGoneBeyondWall) {
        SetActive(false);
    } else if (isBegin_) {
        DropPassengers();
    } else if (isAttack && (timeAttack_ -= deltaTime) <= 0) {
        // The timer starts at 0, so the first bomb of a run falls in the first attacking frame and
        // the others follow at this interval.
        timeAttack_ = kBombPeriod;
        Pools().boomPlanePooler->Spawn(Position());
    }
}

void MayBayController::DropPassengers() {
    const GameController& game = *GameController::instance;
    const float pastStart = Position().x - game.currentMap->pointBeginPlayer->Position().x;
    // The exchange is reached only past the start point. It sets the flag and returns the old
    // value, so the hero jumps once.
    if (pastStart > 0 && !std::exchange(isSpawnPlayer_, true)) PlayerController::instance->du->JumpFrom(Position());
    // The companion jumps at least one unit further on than the start point. It has no flag of its
    // own: once it is active, this test fails.
    if (pastStart > 1 && game.currentMap->isVIPProtect && !game.npcController->IsActiveSelf()) {
        game.npcController->du->JumpFrom(Position());
    }
}

}  // namespace zentrix

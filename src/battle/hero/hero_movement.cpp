#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/boss_wall.h"
#include "battle/hero/player_controller.h"
#include "battle/layers.h"
#include "battle/map/map_controller.h"
#include "battle/sound/sound_controller.h"
#include "battle/support/parachute.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kLandingSpeed = 1.5f;
constexpr float kFastestFall = 18;
// A place to be put back at has its ground this far below the hero's middle: under the soles, and no long drop.
constexpr float kNearestFoothold = 1.2f;
constexpr float kFarthestFoothold = 3;
constexpr float kHalfStance = 0.3f;
// What a lip is, how finely it is found and how far in from it a foot is set.
constexpr LayerMask kLipLayers{Layer::Ground, Layer::PlainGround};
constexpr float kLipStep = 0.02f;
constexpr float kLipHold = 0.1f;
// Put back from a pit, the hero comes down this long a run short of its lip.
constexpr float kSecondsBeforeLip = 1;
// The ground is followed in strides that rise or drop no more than a run takes without a jump.
constexpr float kStride = 0.1f;
constexpr float kStepHeight = 0.4f;
// A barrier on the ground is passed under, for it breaks; the hero is not put inside it.
constexpr LayerMask kUnderBarriers{Layer::Ground, Layer::Platform};
constexpr float kBeyondBarrier = 3;
constexpr float kDeepestBelowBarrier = kFarthestFoothold + 1;

// Within 135 degrees of straight up. Below that the stick crouches, except exactly straight down.
bool InRunSector(Vec2 axis) {
    return axis.y >= -std::abs(axis.x);
}
float SideOf(Vec2 axis) {
    return axis.x > 0 ? 1.0f : -1.0f;
}

RaycastHit GroundBelow(Vec2 point, float depth) {
    return Physics::Raycast(point, {0, -1}, depth, kGroundLayers);
}

bool IsFoothold(Vec2 place) {
    const auto bears = [place](float side) {
        const RaycastHit ground = GroundBelow(place + Vec2{side, 0}, kFarthestFoothold);
        return ground && ground.distance >= kNearestFoothold;
    };
    return bears(-kHalfStance) && bears(kHalfStance);
}

// Whether moving a foot sideways by this much would put it into a step.
bool IsBlocked(Vec2 foot, float shift) {
    const Vec2 toe = foot + Vec2{shift + std::copysign(kHalfStance, shift), 0};
    return static_cast<bool>(Physics::Linecast(foot, toe, {Layer::Ground}));
}

// A step toward the ground last touched, unless that was the pit's far wall on the way down.
Vec2 StepBackFromEdge(Vec2 edge, float groundX) {
    const Vec2 step{groundX < edge.x ? -1.0f : 1.0f, 0};
    for (const Vec2 place : {edge + step, edge - step}) {
        if (IsFoothold(place)) return place;
    }
    return edge;
}

// The surface at x, beside a point of the ground, if a run from the one reaches the other.
std::optional<float> SurfaceNext(Vec2 ground, float x) {
    const Vec2 knee = ground + Vec2{0, kStepHeight};
    if (Physics::Linecast(knee, {x, knee.y}, {Layer::Ground})) return std::nullopt;
    const RaycastHit below = Physics::Raycast({x, knee.y}, {0, -1}, 2 * kStepHeight, kUnderBarriers);
    if (!below) return std::nullopt;
    return below.point.y;
}

// Follows the ground from a point of it toward a side, for as far as `reach` or until it ends. With `feet`, both of
// them stay on it.
Vec2 Walk(Vec2 ground, float side, float reach, bool feet) {
    for (float walked = kStride; walked < reach + kStride / 2; walked += kStride) {
        const float x = ground.x + side * kStride;
        const auto next = SurfaceNext(ground, x);
        if (!next || (feet && !SurfaceNext(ground, x + side * kHalfStance))) break;
        ground = {x, *next};
    }
    return ground;
}

}  // namespace

void PlayerController::OnFixedStep(float deltaTime) {
    // On a slope the hero neither slides while standing nor takes off from the crest.
    foot->collider->friction = speedmove == 0 ? 1 : 0;
    const float rise = rid->Velocity().y;
    if (rise > 0 && isGround && playerState != PlayerState::Jump) rid->SetVelocityY(0);

    if (rise >= 0 || du->IsActiveSelf()) return;
    rid->SetVelocityY(std::max(rise - fallPull * deltaTime, -kFastestFall));
    if (!isGround) CatchLip(deltaTime);
}

// Coming down with its middle over a pit and the front half of its feet over the lip, the foot would meet the lip's
// side a little below its top, and slide down it into the pit. A foothold of half the feet holds: the foot is set on
// the top, far enough in to stand.
void PlayerController::CatchLip(float deltaTime) {
    const Vec2 velocity = rid->Velocity();
    if (velocity.x == 0) return;
    const float side = velocity.x > 0 ? 1.0f : -1.0f;
    const Rect soles = foot->collider->Bounds();
    const Vec2 next = Vec2{Position().x, soles.min.y} + velocity * deltaTime;
    const auto topAt = [&](float x) -> std::optional<float> {
        const RaycastHit top = Physics::Raycast({x, soles.min.y}, {0, -1}, soles.min.y - next.y, kLipLayers);
        // A sole already beside a wall, below its top, has no lip to come down on.
        if (!top || top.distance == 0) return std::nullopt;
        return top.point.y;
    };
    if (topAt(next.x) || !topAt(next.x + side * kHalfStance)) return;
    float lip = next.x + side * kHalfStance;
    while (std::abs(lip - next.x) > kLipStep && topAt(lip - side * kLipStep)) lip -= side * kLipStep;

    const float x = side * std::max(side * next.x, side * lip - soles.Size().x / 2 + kLipHold);
    SetPosition(Vec2{x - velocity.x * deltaTime, *topAt(lip)} + Vec2{0, Position().y - soles.min.y});
    rid->SetVelocityY(0);
}

void PlayerController::UpdateGround() {
    isGround = du->ProbeGround();
    rid->SetVelocityX(speedmove);
    if (isGround) {
        if (isfalldow_) speedmove = 0;
        isfalldow_ = candoublejump = isSettling_ = false;
        posPlayerRevive_ = Position() + Vec2{0, 1};
    } else if (playerState == PlayerState::Jump) {
        isfalldow_ = false;
    } else if (rid->Velocity().y < 0) {
        isfalldow_ = true;
    }
}

float PlayerController::getSpeed() const {
    return isSlow ? speedMoveMax * (1 - slowRate / 100) : speedMoveMax;
}

void PlayerController::OnMove(Vec2 axis, bool mayTurn) {
    // A stick still held from before the fall would run the hero straight back into the pit.
    if (isSettling_) return;
    const bool inAir = playerState == PlayerState::Jump;
    if (InRunSector(axis)) {
        speedmove = SideOf(axis) * getSpeed();
        if (isGround && rid->Velocity().x == 0 && !dustrun_->IsActiveSelf()) {
            dustrun_->localScale.x = SideOf(axis);
            dustrun_->SetActive(true);
        }
        dirMove_ = axis.x <= 0;
        if (inAir) return;
        playerState = PlayerState::Run;
    } else if (axis.x != 0) {
        if (inAir) return;
        playerState = PlayerState::Sit;
    }
    if (mayTurn && !haveTarget) SetFlipX(axis.x < 0);
}

void PlayerController::StopMove() {
    if (playerState != PlayerState::Run && playerState != PlayerState::Sit) return;
    playerState = PlayerState::Idle;
    if (isfalldow_) isWaitStand_ = true;
}

void PlayerController::Land() {
    const auto axis = GameController::instance->MoveAxis();
    isWaitStand_ = !axis;
    if (axis) return CheckAfterJump(*axis);
    playerState = PlayerState::Idle;
    speedmove = 0;
}

void PlayerController::CheckAfterJump(Vec2 axis) {
    if (InRunSector(axis)) {
        playerState = PlayerState::Run;
        speedmove = SideOf(axis) * kLandingSpeed;
        dirMove_ = axis.x <= 0;
    } else if (axis.x != 0) {
        playerState = PlayerState::Sit;
    }
}

void PlayerController::TryJump() {
    if (isSettling_) return;
    if (playerState == PlayerState::Jump) {
        if (!candoublejump || isLowJump) return;
        candoublejump = false;
        PlaySound(soundGame::sounddoublejump);
        skeletonAnimation->SetAnimation(kBodyTrack, apc_.doubleJumpAnim, false);
        StartTask(Jump(true));
    } else if (playerState == PlayerState::Sit) {
        if (colliderStand) Physics::IgnoreCollision(*foot->collider, *colliderStand, true);
    } else {
        PlaySound(soundGame::soundjump);
        isMeleeAttack = false;
        meleeAtackBox_->SetActive(false);
        if (colliderStand) Physics::IgnoreCollision(*foot->collider, *colliderStand, false);
        StartTask(Jump(false));
    }
}

// The rise replaces gravity with an upward speed that falls evenly to nothing.
Task PlayerController::Jump(bool second) {
    playerState = PlayerState::Jump;
    const float timeUp = timeJump / 2;
    for (float t = 0; t <= timeUp && playerState == PlayerState::Jump; t += Time::Delta()) {
        rid->SetVelocityY((timeUp - t) * forceJump * (second || isLowJump ? 0.5f : 1));
        co_await NextFrame();
    }
    if (!second) candoublejump = !isLowJump;
}

void PlayerController::StandOn(Collider& ground) {
    const Layer layer = ground.Object().layer;
    if (layer != Layer::PlainGround) CheckColliderStand(layer == Layer::Platform ? &ground : nullptr);
    currentStand_ = &ground.Object();
    dustdown_->SetActive(true);
}

void PlayerController::CheckColliderStand(Collider* platform) {
    if (colliderStand && colliderStand != platform) Physics::IgnoreCollision(*foot->collider, *colliderStand, false);
    colliderStand = platform;
}

void PlayerController::LockPlayer() {
    const CameraController& camera = *CameraController::instance;
    const float right = BossWallX().value_or(camera.WallX(kRightWall) - CameraController::kWallGap);

    const Vec2 position = Position();
    const float x = std::min(std::max(position.x, camera.WallX(kLeftWall) + CameraController::kWallGap), right);
    // The walls shake with the view, and what they pressed into the ground would fall through it.
    if (x != position.x && !IsBlocked(foot->Position(), x - position.x)) SetPosition({x, position.y});
    // Or the next physics step would carry the hero into the wall again, and the picture would shake.
    if ((x >= right && speedmove > 0) || (x <= camera.WallX(kLeftWall) + CameraController::kWallGap && speedmove < 0))
        rid->SetVelocityX(0);
}

void PlayerController::Halt() {
    rid->SetVelocity({});
    speedmove = 0;
}

void PlayerController::Stun() {
    if (playerState == PlayerState::Jump || GameController::instance->gameState != GameState::play) return;
    if (!stun) timestun_ = maxtimestun_;
    stun = true;
    Halt();
    DisableLaser();
    if (playerState != PlayerState::Sit) {
        playerState = PlayerState::Idle;
        PlayBody(apc_.idleAnim, true, Stance::standing);
    }
    stunEffect_->SetActive(true);
}

void PlayerController::CalculateTimeStun(float deltaTime) {
    if ((timestun_ -= deltaTime) > 0) return;
    stun = false;
    stunEffect_->SetActive(false);
    meleeAtackBox_->SetActive(false);
}

// The ground ahead of one who comes back from a pit is in open view, and the run that is still held, or pressed again
// at once, would take him straight back in if he came down at its lip: so he comes down a second of running short of
// it, and has time to see the pit and jump.
Vec2 PlayerController::BackFromPit(Vec2 edge) const {
    const float side = foot->Position().x < edge.x ? 1.0f : -1.0f;
    // As high above the ground as every put-back.
    const float lift = Position().y - foot->collider->Bounds().min.y + 1;
    // He may have left it from the tip of his toes, or from the top of a barrier, which stands on it.
    const Vec2 knee = edge - Vec2{0, lift - kStepHeight};
    const auto groundBelow = [](Vec2 point) {
        return Physics::Raycast(point, {0, -1}, kDeepestBelowBarrier, kUnderBarriers);
    };
    RaycastHit stood = groundBelow(knee);
    if (!stood) stood = groundBelow(knee + Vec2{side * kHalfStance, 0});
    if (!stood) return StepBackFromEdge(edge, currentStand_->Position().x);
    // The lip lies between where he stood and where he fell.
    const Vec2 lip = Walk(stood.point, -side, std::abs(foot->Position().x - stood.point.x), false);

    // Never across the wall of a lock, and never behind the wall of the view where it cannot be brought back.
    const CameraController& camera = *CameraController::instance;
    const MapController& map = *GameController::instance->currentMap;
    float limit = side < 0 ? camera.LeftBoundary() + CameraController::kWallGap
                           : BossWallX().value_or(camera.WallX(kRightWall) - CameraController::kWallGap);
    if (side < 0 && camera.setBoudariesLeft) {
        limit = camera.currentCamBoidaries > 0
                    ? map.RightEdge(camera.currentCamBoidaries - 1) + CameraController::kWallGap
                    : std::numeric_limits<float>::lowest();
    }
    const float room = (limit - lip.x) * side;
    if (room < 0) return StepBackFromEdge(edge, currentStand_->Position().x);
    // A stride more, for the lip lies up to a stride beyond the last one on the ground.
    const float reach = std::min(speedMoveMax * kSecondsBeforeLip + kStride, room);
    Vec2 spot = Walk(lip, side, reach, true);
    for (float beyond = 0; !IsFoothold(spot + Vec2{0, lift}) && beyond < kBeyondBarrier; beyond += kStride) {
        spot = Walk(lip, side, reach + beyond, true);
    }
    return spot + Vec2{0, lift};
}

void PlayerController::ResetPosRevive(bool afterdie, int healthBonus) {
    // Over a pit, the last foothold is its very edge.
    if (currentStand_ && !GroundBelow(foot->Position(), 100)) posPlayerRevive_ = BackFromPit(posPlayerRevive_);
    // The hero may have dropped through it on the way down.
    CheckColliderStand(nullptr);
    StandDown();
    isGround = false;
    isSettling_ = true;
    rid->gravityScale = 1;
    SetPosition(posPlayerRevive_);
    reloadObj_->SetActive(reload);
    RaiseShield();
    CameraController& camera = *CameraController::instance;
    camera.ReachBackTo(Position().x - CameraController::kWallGap);
    if (!afterdie) return;

    camera.JumpTo(Position().x + kCameraLead);
    skeletonAnimation->SetAnimation(kAimTrack, apc_.aimTargetAnim, false);
    // The last hit's excess is not owed.
    health = std::max(health, 0.0f);
    AddHealth(maxHealth * static_cast<float>(healthBonus) / 100);
    camera.SetFollowing(true);
}

}  // namespace zentrix

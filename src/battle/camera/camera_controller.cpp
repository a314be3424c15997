#include "battle/camera/camera_controller.h"

#include "battle/camera/red_zone.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/map/map_controller.h"
#include "data/data_param.h"
#include "enemies/base/enemy_base.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_rig.h"

namespace zentrix {
namespace {

constexpr float kWallOutset = 0.5f;
// Time enough for a timed enemy to land behind the view and walk in.
constexpr float kStragglerGrace = 5;
// The first chapter's maps from this one on have no ambient effect.
constexpr int kFirstStillMap = 5;
// A cleared lock opens the stretch ahead at once, but the view comes out to its place ahead of the hero over this long,
// at a pace that rises and falls again.
constexpr float kEaseOutOfLock = 0.38f;

MapController& Map() {
    return *GameController::instance->currentMap;
}

bool BattleGoesOn() {
    return !GameController::instance->win && PlayerController::instance->playerState != PlayerState::Die;
}

}  // namespace

void CameraController::ReadFields(Fields& fields) {
    cameraRig = Object().Get<CameraRig>();
    fields.Require("bouders", bouders);
    fields.Require("posMove", posMove);
    fields.Require("posBossMove", posBossMove);
    fields.Require("redZone", redZone);
    fields.Require("nextPointCheck", nextPointCheck);
    fields.Require("effectstage", effectstage_);
    fields.Require("speed", speed_);
}

void CameraController::OnCreate() {
    if (!instance) instance = this;
    CacheSizeAndViewPos();
    Log::Error("{}:{}", cameraSize_.y * 2, cameraSize_.x * 2);
    const Vec2 reach = cameraSize_ + Vec2{kWallOutset, kWallOutset};
    bouders[kTopWall]->localPosition.y = reach.y;
    bouders[kBottomWall]->localPosition.y = -reach.y;
    bouders[kRightWall]->localPosition.x = reach.x;
    bouders[kLeftWall]->localPosition.x = -reach.x;
    SetFollowing(false);
    cameraRig->zoneEntered.Connect(*this, [this](CameraZone&) { LockAtCheckpoint(); });
}

void CameraController::OnFirstActivation() {
    if (DataParam::indexStage == 0 && DataParam::indexMap >= kFirstStillMap) return;
    Templates::Instantiate(effectstage_.at(DataParam::indexStage), &Object());
}

void CameraController::BeginRedZone() {
    if (Map().isRedZone) redZone->Begin();
}

void CameraController::Init() {
    SetFollowing(true);
    cameraRig->Follow(PlayerController::instance->Object());
    cameraRig->rightBoundary = opened_ = Map().RightEdge(currentCamBoidaries);
    if (!Map().isRedZone) return;
    redZone->ActiveRedZone();
    redZone->SetActive(true);
}

void CameraController::SetFollowing(bool following) {
    cameraRig->SetEnabled(following);
}

void CameraController::JumpTo(float x) {
    const float rightmost = cameraRig->rightBoundary - cameraSize_.x;
    SetPosition({std::min(std::max(x, LeftBoundary() + cameraSize_.x), rightmost), Position().y});
}

void CameraController::ReachBackTo(float x) {
    if (x >= WallX(kLeftWall)) return;
    cameraRig->leftBoundary = std::min(LeftBoundary(), x);
    JumpTo(x + cameraSize_.x);
}

float CameraController::WallX(Wall wall) const {
    return bouders[wall]->Position().x;
}

float CameraController::LeftBoundary() const {
    return cameraRig->leftBoundary;
}

void CameraController::CacheSizeAndViewPos() {
    const Camera& camera = *Object().Get<Camera>();
    cameraSize_ = camera.HalfSize();
    viewPos = camera.ViewRect();
}

void CameraController::OnAfterFrame(float deltaTime) {
    if (!BattleGoesOn()) return;
    CacheSizeAndViewPos();
    if (!cameraRig->IsEnabled()) return;

    // The smoothing time grows with the distance, so that each new stretch opens at a steady rate.
    const float edge = Map().RightEdge(currentCamBoidaries);
    if (opened_ != edge)
        opened_ = SmoothDamp(opened_, edge, velocity_, std::abs(edge - opened_) / (speed_ * 500), deltaTime);
    cameraRig->rightBoundary = std::min(opened_, EaseOutOfLock(deltaTime));
    if (setBoudariesLeft && !cameraRig->IsShaking()) cameraRig->leftBoundary = viewPos.min.x;
}

// One who stood at the right wall through the lock is far ahead of his place in the view, which would jump there at
// once. The limit brings it there instead, from where it stood to where it follows him freely, along an eased curve.
float CameraController::EaseOutOfLock(float deltaTime) {
    if (easedFor_ >= kEaseOutOfLock) return opened_;
    easedFor_ += deltaTime;
    const float t = std::min(easedFor_ / kEaseOutOfLock, 1.0f);
    easedTo_ = std::max(easedTo_, cameraRig->FreeRightEdge() - (1 - t * t * (3 - 2 * t)) * easeWay_);
    return easedTo_;
}

void CameraController::LockAtCheckpoint() {
    if (!std::exchange(setBoudariesLeft, false)) return;
    redZone->DisableRedZone();
    Map().BeginAutoSpawn(Map().autoSpawnEnemys.at(currentCamBoidaries)->autoSpawnEnemy);
}

void CameraController::OnUpdate(float deltaTime) {
    if (!BattleGoesOn()) return;
    if (!setBoudariesLeft) {
        DismissStragglers(deltaTime);
        if (GameController::instance->enemyLockCam.empty()) NextPoint();
        if (BattleGoesOn()) Map().SpawnEnemy(deltaTime);
    } else if (Position().x > lockCamPos_ + 1) {
        nextPointCheck->SetActive(false);
    }
    if (redZone->IsActiveSelf()) redZone->SetPosRedZone(deltaTime);
}

// An enemy stuck beyond the boundaries or on a roof can neither come nor be shot, and would hold the camera for ever.
// No arrow points to a timed one, so that counts as lost anywhere out of view.
void CameraController::DismissStragglers(float deltaTime) {
    const std::vector<EnemyBase*>& holders = GameController::instance->enemyLockCam;
    const bool onlyStragglers = !holders.empty() && std::ranges::all_of(holders, [this](const EnemyBase* enemy) {
        const auto [x, y] = enemy->Position();
        const bool fellOut = y < viewPos.min.y - viewPos.Size().y;
        const bool overhead = y > viewPos.max.y;
        const bool outOfReach = x < LeftBoundary() || x > cameraRig->rightBoundary || fellOut || overhead;
        return !enemy->IsAnyBoss() && !enemy->incam && (outOfReach || enemy->enemyAutoSpawn);
    });
    heldByStragglers_ = onlyStragglers ? heldByStragglers_ + deltaTime : 0;
    if (heldByStragglers_ >= kStragglerGrace) holders.back()->SetActive(false);
}

bool CameraController::CheckPoint() const {
    return currentCamBoidaries + 1 < std::ssize(Map().checkpointZones);
}

void CameraController::NextPoint() {
    GameController& game = *GameController::instance;
    if (!CheckPoint()) {
        if (!game.isDestroyBoss) game.DelayWinFunc();
        return;
    }
    ++currentCamBoidaries;
    nextPointCheck->SetActive(true);
    lockCamPos_ = Position().x;
    easedFor_ = 0;
    easedTo_ = cameraRig->rightBoundary;
    easeWay_ = std::max(cameraRig->FreeRightEdge() - easedTo_, 0.0f);
    game.PlayVoice(HeroVoice::letGo);
    game.ResetActiveLeft();
    game.ResetActiveRight();
    Map().ResetAutoSpawn();
    setBoudariesLeft = true;
}

void CameraController::Shake(ShakeType type) {
    if (GameController::instance->gameState != GameState::gameover) cameraRig->Shake(static_cast<int>(type));
}

}  // namespace zentrix

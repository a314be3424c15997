/*
 * Runs the hero's grenade and special skill, each held back by a countdown that starts on use.
 * UpdateCooldowns lowers both and passes them to the screen's fills, and a new use is accepted
 * once its countdown is at zero.
 */
#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/mission_controller.h"
#include "battle/pools/pools.h"
#include "battle/sound/sound_controller.h"
#include "battle/support/may_bay_controller.h"
#include "battle/support/uav_controller.h"
#include "engine/core/scene_object.h"

namespace zentrix {
namespace {

constexpr float kBombingSpeed = 10;

}  // namespace

void PlayerController::TryGrenade() {
    if (timePreviousGrenade > 0) return;
    countKillByGrenade = 0;
    timePreviousGrenade = timedelayGrenade_;
    // A throw in mid-jump still spawns the grenade, but leaves the jump's animation alone.
    if (playerState != PlayerState::Jump) skeletonAnimation->SetAnimation(kActionTrack, apc_.grenadeAnim, false);
    Pools().grenadePooler->Spawn(skeletonAnimation->BonePosition(boneHandGrenade_));
    MissionController::Instance->DoMission(kMissionGrenadesThrown, 1);
    PlaySound(soundGame::throwGrenade);
}

void PlayerController::USESKILL() {
    GameController& game = *GameController::instance;
    // A refused press returns before the countdown is touched, so it costs no waiting time.
    if (game.uiPanel->lockSkillObj->IsActiveSelf() || timePreviousSkill > 0) return;
    timePreviousSkill = timedelaySkill_;
    game.uiPanel->effectBtnSkill->SetActive(false);
    // Hero 0 calls the uav; any other sends the maybay from the left wall's present position.
    if (game.currentChar == 0) return game.uav->CallMe();
    game.maybay->isAttack = true;
    game.maybay->Begin(CameraController::instance->bouders[kLeftWall]->Position(), false, kBombingSpeed);
}

void PlayerController::UpdateCooldowns(float deltaTime) {
    // Held at zero, so idle time is not saved up: 0.1 left after a step of 0.3 gives 0.
    timePreviousGrenade = std::max(timePreviousGrenade - deltaTime, 0.0f);
    timePreviousSkill = std::max(timePreviousSkill - deltaTime, 0.0f);
    UIPanel& screen = *GameController::instance->uiPanel;
    screen.FillGrenade(timePreviousGrenade, timedelayGrenade_);
    screen.FillSkill(timePreviousSkill, timedelaySkill_);
}

}  // namespace zentrix

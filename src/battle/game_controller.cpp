/*
 * Runs one battle from the drop-in to its end. The first activation places the map and the camera
 * and starts the drop-in with the interface hidden; ActiveUI shows it and sets the camera going.
 * OnFrame goes by gameState and hands each running frame to Play, which steps keys, enemies,
 * camera, pickups, combo and hero in a fixed order. AddCombo restarts the combo's countdown, and
 * Play lets it run out.
 */
#include "battle/game_controller.h"

#include <fmt/core.h>

#include "battle/camera/camera_controller.h"
#include "battle/display/crit_wham_bang.h"
#include "battle/hero/player_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/map/map_controller.h"
#include "battle/mission_controller.h"
#include "battle/pickups/items.h"
#include "battle/pools/pools.h"
#include "battle/sound/sound_controller.h"
#include "battle/support/may_bay_controller.h"
#include "battle/support/npc_controller.h"
#include "battle/support/uav_controller.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "enemies/base/enemy_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/text.h"
#include "publisher/ads/ads.h"

namespace zentrix {
namespace {

constexpr float kDropInSpeed = 5;
constexpr int kQuestCombo = 5;
constexpr int kTopCombo = 12;

// Bosses drop their own coins, which come out of the same budget.
int CoinBudget(const MapController& map) {
    // The scaled total is cut to a whole number before the boss shares come off, and those are not
    // scaled: 101 outside normal mode gives 151, less the shares.
    const double factor = DataUtils::modeSelected == NORMAL ? 1 : 1.5;
    return static_cast<int>(MissionController::CurrentRow().totaldropcoin * factor) -
           (map.haveMiniBoss ? kMiniBossCoins : 0) - (map.haveBoss ? kBossCoins : 0);
}

}  // namespace

void GameController::ReadFields(Fields& fields) {
    fields.Require("uav", uav);
    fields.Require("maybay", maybay);
    fields.Require("playerControllers", playerControllers);
    fields.Require("listNPCs", listNPCs);
    fields.Require("gunSprite", gunSprite);
    fields.Require("auBG", auBG);
    fields.Require("bgClip", bgClip);
    fields.Require("listcirtwhambang", listcirtwhambang);
    fields.Require("targetDetectSprite", targetDetectSprite);
    fields.Require("maxtimeCountCombo", maxtimeCountCombo);
}

void GameController::OnCreate() {
    if (!instance) instance = this;
    currentChar = DataUtils::HeroIndex();
    playerControllers.at(currentChar)->Init();
    npcController = listNPCs.at(currentChar);
}

void GameController::OnFirstActivation() {
    Ads::Instance->ShowBanner(true);
    Ads::Instance->ShowCustomAd(false, 0.3f, 0.3f, 0.95f, 0.3f);
    Ads::Instance->ShowCustomAdInGame();
    DataParam::totalCoin = 0;
    // The map comes first, because the start point, the coin budget in AddProperties and
    // BeginRedZone read it.
    currentMap = &placeMap(DataParam::indexStage, DataParam::indexMap);
    const Vec2 start = currentMap->pointBeginPlayer->Position();
    CameraController::instance->SetPosition(start + Vec2{kCameraLead, 0});
    uiPanel->levelText->SetText(fmt::format("Level {}", DataParam::indexMap + 1));
    StartTask(CountTimePlay());
    AddProperties();

    if (Audio* audio = Audio::Find()) audio->ReadAllClips();
    auBG->SetClip(bgClip.at(DataParam::indexStage));
    auBG->Play();
    DisplaySetting();

    maybay->Begin(start, true, kDropInSpeed);
    uiPanel->SetActive(false);
    uiDisplay->SetActive(false);
    StartTask(HideLoadingPanel());
    // The red zone takes its place from the camera's left wall, so this has to follow the camera's
    // move to the start.
    CameraController::instance->BeginRedZone();
}

// What the pools have lent must be back before the battle that it points into ends, and must no longer pay or hurt.
void GameController::OnSwitchedOff() {
    gameState = GameState::gameover;
    ClearAllPools();
}

void GameController::AddProperties() {
    totalDropCoin = CoinBudget(*currentMap);
    uiPanel->Begin();
    MissionController::Instance->ResetProgress();
    FindRewardRows();
}

void GameController::DisplaySetting() const {
    FollowMusicSwitch(*auBG);
}

// Runs without end and counts a second only if play is on at the tick. Hours are not shown: 3725
// seconds give 02:05.
Task GameController::CountTimePlay() {
    for (;;) {
        co_await WaitRealSeconds(1);
        if (gameState != GameState::play) continue;
        ++timePlay;
        uiPanel->timeText->SetText(fmt::format("{:02}:{:02}", timePlay / 60 % 60, timePlay % 60));
    }
}

Task GameController::HideLoadingPanel() {
    co_await WaitSeconds(0.2f);
    uiPanel->loadingPanel->SetActive(false);
}

// Until this runs the camera does not follow the hero, since its OnCreate switched that off. Init
// also wakes the red zone on maps that have one.
void GameController::ActiveUI() {
    uiPanel->SetActive(true);
    uiDisplay->SetActive(true);
    CameraController::instance->Init();
    PlayVoice(HeroVoice::letGo);
}

void GameController::OnFrame(float deltaTime) {
    // This state is tested before the pause, so BeginPlayer is called even on a frame of zero
    // length.
    if (gameState == GameState::begin) {
        PlayerController::instance->BeginPlayer();
    } else if (deltaTime == 0) {
        // Paused: no key may throw a grenade behind the settings panel, and no laser hum on.
        PlayerController::instance->DisableLaser();
    } else if (gameState == GameState::play) {
        Play(deltaTime);
    }
}

void GameController::Play(float deltaTime) {
    ReadKeys();
    UpdateArrows(deltaTime);
    OnUpdateEnemyManager(deltaTime);
    // An enemy's step may have ended the battle.
    if (gameState != GameState::play) return;
    OnUpdateCamera(deltaTime);
    if (winPending_ && enemyLockCam.empty()) DelayWinFunc();
    // The size is read again on each pass, so an item that changes the list in its step does not
    // leave the loop on a stale iterator.
    for (std::size_t i = 0; i < itemDrops.size(); ++i) itemDrops[i]->CalculateDisable(deltaTime);
    if (countCombo > 0 && (timeCountCombo -= deltaTime) <= 0) ResetCombo();
    for (CritWhamBang* label : listcirtwhambang) label->DisableMe(deltaTime);
    uiPanel->CalculateMiniMap();

    PlayerController& hero = *PlayerController::instance;
    // A stun leaves out the sticks and the hero's own update; the keys were read earlier and rely
    // on HeroObeys.
    if (hero.stun) return hero.CalculateTimeStun(deltaTime);
    JoystickMovement();
    JoystickShooting();
    OnUpdatePlayer(deltaTime);
}

void GameController::OnUpdateEnemyManager(float deltaTime) {
    if (EnemyManager::instance) EnemyManager::instance->OnUpdate(deltaTime);
}

void GameController::OnUpdateCamera(float deltaTime) {
    if (CameraController::instance) CameraController::instance->OnUpdate(deltaTime);
}

void GameController::OnUpdatePlayer(float deltaTime) {
    if (PlayerController::instance) PlayerController::instance->OnUpdate(deltaTime);
}

void GameController::AddCombo() {
    static constexpr HeroVoice kEvenVoices[] = {HeroVoice::combo2, HeroVoice::combo4,  HeroVoice::combo6,
                                                HeroVoice::combo8, HeroVoice::combo10, HeroVoice::comboMax};
    uiPanel->comboDisplay->SetActive(true);
    timeCountCombo = maxtimeCountCombo;
    const int combo = ++countCombo;

    // Maps even counts to the six voices: 2 gives index 0 and 12 gives 5. Raising kTopCombo
    // without adding voices would read past the array.
    if (combo % 2 == 0 && combo <= kTopCombo) PlayVoice(kEvenVoices[combo / 2 - 1]);
    // The count rises by one a call, so this equality holds once in a run of kills and the quest
    // is credited once.
    if (combo == kQuestCombo) DataController::instance->DoDailyQuest(kQuestCombos, 1);
    // Counts from 7 to 11 read GODLIKE; below 7 the label keeps the COMBO that ResetCombo put
    // back.
    if (combo >= 7) uiPanel->comboText->SetText(combo >= kTopCombo ? "DOMINATE" : "GODLIKE");
    uiPanel->comboNumberText->SetText(fmt::format("X{}", combo));
    MissionController::Instance->ReachCombo(combo);
}

void GameController::ResetCombo() {
    uiPanel->comboDisplay->SetActive(false);
    countCombo = 0;
    uiPanel->comboText->SetText("COMBO");
}

}  // namespace zentrix

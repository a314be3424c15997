/*
 * Ends a level, won or lost. A win runs from DelayWinFunc through the task DelayWin to WinGame,
 * which settles missions, stars, coins and items in a fixed order, and then to the finish panel. A
 * defeat of the hero or of the companion goes through ShowDefeat to its own panel. Both ways set
 * gameState to gameover and leave a pause before the panel.
 */
#include <algorithm>
#include <cmath>

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/mission_controller.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"

namespace zentrix {
namespace {

constexpr float kResultDelay = 2;
constexpr float kPremiumBonus = 20;  // per cent
// A star worth 200 coins pays 20 when it is earned again.
constexpr float kRepeatShare = 10;   // per cent of a star's coins, once it has been earned before
constexpr int kAllStars = 3;

}  // namespace

void GameController::DelayWinFunc() {
    // The flag lets one call through, so repeated calls cannot start a second DelayWin and pay the
    // level twice.
    if (win) return;
    win = true;
    ResetActiveLeft();
    ResetActiveRight();
    StartTask(DelayWin());
}

Task GameController::DelayWin() {
    co_await WaitSeconds(kResultDelay);
    WinGame();
    co_await WaitSeconds(kResultDelay);
    uiPanel->DisplayFinish(countStar);
}

void GameController::WinGame() {
    gameState = GameState::gameover;
    ResetCombo();
    PlayVoice(HeroVoice::win);
    PlayerController::instance->AnimWin();

    MissionController& missions = *MissionController::Instance;
    // DoMission freezes a mission once it is done, and time and revives are upper limits that a
    // small early figure would meet. They therefore have to be reported with their final totals,
    // as here.
    missions.DoMission(kMissionTime, timePlay);
    missions.DoMission(kMissionLivesLeft, PlayerController::instance->TOTALLIFE);
    missions.DoMission(kMissionFewRevives, reviveCount);
    // One star is for winning and one for each mission done, so two missions give 1 to 3 stars.
    // The count must follow the reports above.
    countStar = 1 + static_cast<int>(std::ranges::count_if(missions.listMissions, &ListMission::isDone));

    // Before the stars are stored, which makes them repeats.
    PayStars();
    DataUtils::SaveLevel(DataParam::indexStage, DataParam::indexMap);
    missions.CheckMission();
    ReportWin();

    // With totalCoin at 500 this adds 100. It has to come before BankCoins, which fixes the amount
    // at its first call.
    if (DataController::primeAccout.isVIP) DataParam::AddCoin(DataParam::totalCoin / 100 * kPremiumBonus);
    BankCoins();
    ThemManh();
}

// Pays the stars from the first up to countStar, which must not exceed 3 because it indexes the
// arrays. Outside NORMAL a star of 100 coins pays 150, or 15 as a repeat.
void GameController::PayStars() {
    const Mission& row = MissionController::CurrentRow();
    const int mode = DataUtils::modeSelected;
    const double factor = mode == NORMAL ? 1 : 1.5;
    const std::array coins{row.coin1star, row.coin2star, row.coin3star};
    const std::array wasPaid{DataUtils::First1Star, DataUtils::First2Star, DataUtils::First3Star};

    for (int star = 0; star < countStar; ++star) {
        const bool repeat = wasPaid[star](mode, DataParam::indexStage, DataParam::indexMap);
        const double full = coins[star] * factor;
        DataParam::AddCoin(static_cast<float>(repeat ? full / 100 * kRepeatShare : full));
        // Gems go with the third star alone, and just the first time. Outside NORMAL, 5 gems
        // become 7.5 and are rounded to 8; nearbyint takes halves to the even number by default,
        // so 3 gems give 4.
        if (star + 1 < kAllStars || repeat) continue;
        gemAdd = static_cast<int>(mode == NORMAL ? row.bonusgem : std::nearbyint(row.bonusgem * factor));
        DataUtils::AddCoinAndGame(0, gemAdd);
    }
}

void GameController::ReportWin() const {
    DataController& data = *DataController::instance;
    const int mode = DataUtils::modeSelected;
    if (countStar == kAllStars) {
        // Any mode but NORMAL counts here, while the quests further down ask for HARD itself.
        if (mode != NORMAL) data.DoDailyQuest(kQuestHardThreeStars, 1);
        data.DoDailyQuest(kQuestThreeStars, 1);
    }
    data.DoAchievement(kAchieveLevelsWon, 1);
    if (reviveCount == 0) {
        data.DoAchievement(kAchieveWinsWithoutRevive, 1);
        if (mode == HARD) data.DoDailyQuest(kQuestHardWinsWithoutRevive, 1);
    }
    // Maps count from 0, so this is the last one of the chapter.
    if (DataParam::indexMap == kMapsPerChapter - 1) {
        if (DataParam::indexStage == 0) data.DoAchievement(kAchieveChapter0, 1);
        if (DataParam::indexStage == 1) data.DoAchievement(kAchieveChapter1, 1);
    }
    if (mode == HARD) data.DoDailyQuest(kQuestHardWins, 1);
}

// Credits the level's coins once, with the fraction cut off, and returns the amount. Later calls
// return the same number without paying again, even if totalCoin has changed since.
int GameController::BankCoins() {
    if (!coinsBanked_) DataUtils::AddCoinAndGame(coinsBanked_.emplace(static_cast<int>(DataParam::totalCoin)), 0);
    return *coinsBanked_;
}

void GameController::DIE() {
    CameraController::instance->SetFollowing(false);
    StartTask(ShowDefeat(Fallen::hero));
}

void GameController::NPCDIE() {
    PlayerController::instance->StandDown();
    StartTask(ShowDefeat(Fallen::companion));
}

Task GameController::ShowDefeat(Fallen fallen) {
    win = false;
    // Set before the wait, so that DestroyAll leaves the hero and the companion alone during the
    // pause.
    gameState = GameState::gameover;
    co_await WaitSeconds(kResultDelay);
    if (fallen == Fallen::hero)
        uiPanel->DisplayDefeat();
    else
        uiPanel->DisplayDefeatNPCDIE();
}

}  // namespace zentrix

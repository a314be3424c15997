/*
 * Taps through the menu errands that lie between battles, and supplies the small moves that other
 * errands are built from. Visit and VisitInList tap a button and wait for the screen to settle,
 * and GoToMainScreen leads back with Escape. ClaimRewards looks into the game's data first and
 * opens a screen only if something there is ready to be taken.
 */
#include "playtest/campaign/errands.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"

namespace zentrix {
namespace {

constexpr float kSettleSeconds = 0.6f;
constexpr float kRewardSeconds = 2;
constexpr Vec2 kStroke{0, 120};
constexpr int kLongestList = 20;  // in strokes
constexpr Vec2 kGoalList{500, 420};

void Claim(Driver& driver, std::string_view screen, std::initializer_list<std::string_view> buttons) {
    Visit(driver, screen);
    for (const std::string_view button : buttons) {
        driver.Tap(button);
        driver.Wait(kRewardSeconds);
    }
    GoToMainScreen(driver);
}

// The button is named by the quest's place in saveIndexQuest, not by the index stored there: with
// 7, 2, 5 in the list and quest 2 ready, it is ClaimQuest1.
std::optional<std::string> ReachedQuest() {
    for (int slot = 0; const int index : DataController::saveIndexQuest) {
        const DailyQuest& quest = DataController::allSaveDailyQuest[index];
        if (quest.isPass && !quest.isDone) return fmt::format("ClaimQuest{}", slot);
        ++slot;
    }
    return std::nullopt;
}

std::optional<std::string> ReachedAchievement() {
    for (int index = 0; const SaveAchievement& achievement : DataController::saveAllAchievement) {
        if (achievement.isPass && !achievement.isDone) return fmt::format("ClaimAchievement{}", index);
        ++index;
    }
    return std::nullopt;
}

void ClaimGoals(Driver& driver, std::string_view tab, std::optional<std::string> (*nextReached)()) {
    if (!nextReached()) return;
    Visit(driver, "Goals");
    Visit(driver, tab);
    while (const auto button = nextReached()) {
        VisitInList(driver, *button, kGoalList);
        // Each claim must change the answer of nextReached. If the same button comes up again, the
        // tap had no effect, and without this error the loop would never end.
        if (nextReached() == button) throw PlayError(*button + " paid nothing");
    }
    GoToMainScreen(driver);
}

}  // namespace

void Visit(Driver& driver, std::string_view button) {
    driver.Tap(button);
    driver.Wait(kSettleSeconds);
}

void VisitInList(Driver& driver, std::string_view button, Vec2 list) {
    // Where the list stands is unknown, so it is dragged to one end first and then back the other
    // way. Once the button can be tapped, the remaining strokes of both passes are skipped; if it
    // never can, the Tap inside Visit throws.
    for (const Vec2 stroke : {-kStroke, kStroke}) {
        for (int i = 0; i < kLongestList && !driver.CanTap(button); ++i) {
            driver.Drag(list, list + stroke);
            driver.Wait(kSettleSeconds);
        }
    }
    Visit(driver, button);
}

void GoToMainScreen(Driver& driver) {
    driver.Wait(kSettleSeconds);
    driver.Press(Key::Escape);
    driver.Wait(kSettleSeconds);
}

void ClaimRewards(Driver& driver) {
    if (DataParam::cantakegiftdaily) Claim(driver, "Calendar", {"ClaimGift"});
    if (!DataUtils::IsClaimReward()) Claim(driver, "DailyGift", {"TakeDailyGift"});
    const PrimeAccountClass& account = DataController::primeAccout;
    if (account.isVIP && !account.takecoin) Claim(driver, "Premium", {"ClaimGems", "ClaimCoins"});
    ClaimGoals(driver, "每日任务", ReachedQuest);
    ClaimGoals(driver, "成就", ReachedAchievement);
}

}  // namespace zentrix

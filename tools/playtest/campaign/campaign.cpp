/*
 * Plays map after map through the menus until all are won, the attempts run out or one map has
 * been lost too often. Each round goes to the main screen, claims rewards, spends what the policy
 * allows and then fights once. Progress is read back from the game's own records, not counted
 * here. After a loss, a round may go to replaying a won map for better gear before the lost one is
 * tried again.
 */
#include "playtest/campaign/campaign.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "battle/hud/ui_panel.h"
#include "data/data_utils.h"
#include "engine/core/clock.h"
#include "playtest/campaign/errands.h"
#include "playtest/campaign/outfitter.h"
#include "playtest/fight.h"
#include "playtest/report.h"

namespace zentrix {
namespace {

constexpr int kMapCount = kChapterCount * kMapsPerChapter;
constexpr int kMostAttempts = 60;
constexpr int kLossesBeforeGivingUp = 6;  // on one map
constexpr int kMapsWorthReplaying = 3;
constexpr float kCelebrationSeconds = 3;

// Maps count through the chapters here, from 0 to 23.
const MapLevel& Record(int map) {
    return DataUtils::lstAllStageNormal.at(map / kMapsPerChapter).levels.at(map % kMapsPerChapter);
}

int MapsWon() {
    // The count stops at the first map not completed, so it is also the index of the next map to
    // play.
    int won = 0;
    while (won < kMapCount && Record(won).hasComplete) ++won;
    return won;
}

// The latest maps drop the best pieces; of those, the one with the most stars left to earn.
int MapToReplay() {
    // At least one map must be won, or this would start at -1; RunCampaign sees to that when it
    // sets needsGear. With 10 maps won, the choice is among 9, 8 and 7, and a tie goes to the
    // later map.
    int best = MapsWon() - 1;
    for (int map = best; map >= std::max(MapsWon() - kMapsWorthReplaying, 0); --map) {
        if (DataUtils::StarsOf(Record(map)) < DataUtils::StarsOf(Record(best))) best = map;
    }
    return best;
}

Json Belongings() {
    Json worn = Json::array();
    for (int kind = kKindCount - 1; kind >= 0; --kind) {
        const ItemRef item = DataUtils::WornItem(static_cast<eType>(kind));
        if (item) worn.push_back(fmt::format("{} {}+{}", item->id, item->level, item->curStar));
    }
    return {{"hero", DataUtils::heroInfo->id},
            {"heroLevel", DataUtils::heroInfo->level},
            {"worn", worn},
            {"coins", DataUtils::playerInfo.coins},
            {"gems", DataUtils::playerInfo.gems},
            {"healthPacks", DataUtils::HPPack()}};
}

void LeaveBattle(Driver& driver) {
    driver.Wait(kCelebrationSeconds);
    // A new item is compared with the worn one before it is put on.
    if (driver.CanTap("Equip")) Visit(driver, "Close");
    driver.Tap("BackToWorld");
    driver.UntilScene("menu");
}

bool Attempt(Driver& driver, int map, int number) {
    // Taken before the fight, so the line shows what the hero went in with and not what the fight
    // earned.
    Json line = Belongings();
    line.update({{"attempt", number}, {"chapter", map / kMapsPerChapter}, {"map", map % kMapsPerChapter}});
    Visit(driver, fmt::format("Chapter{}", map / kMapsPerChapter + 1));
    Visit(driver, fmt::format("Map{}", map % kMapsPerChapter + 1));
    driver.Tap("Start");

    const FightResult fight = Fight(driver, Policy::playToTheLast);
    line.update(fight.Summary());
    // Printed before the check for a stuck battle, so that the attempt is on record even when the
    // error ends the run.
    PrintLine(line);
    if (fight.outcome == FightResult::Outcome::stuck) throw PlayError("the battle is stuck");
    LeaveBattle(driver);
    return fight.outcome == FightResult::Outcome::won;
}

}  // namespace

int RunCampaign(const DriverOptions& options, Spending spending) {
    Driver driver(options);
    driver.SetVideo(VideoPolicy::None);
    const DateTime start = Clock::Now();
    driver.UntilScene("menu");
    driver.Step();

    int attempts = 0;
    int losses = 0;
    bool needsGear = false;
    while (MapsWon() < kMapCount && attempts < kMostAttempts && losses < kLossesBeforeGivingUp) {
        GoToMainScreen(driver);
        ClaimRewards(driver);
        if (spending != Spending::nothing) {
            RaiseHeroes(driver);
            // The gun comes before the gear, so it has first call on the coins. The gems for one
            // revive are held back from it.
            if (spending == Spending::everything) ImproveGun(driver, UIPanel::pricesGemRevive);
            ImproveGear(driver);
        }
        // The exchange clears the flag, so one loss leads to one replay at most. A replay uses up
        // an attempt, but its result changes neither losses nor needsGear: after a loss on map 5
        // comes a replay, then map 5 again, with losses still at 1.
        if (std::exchange(needsGear, false)) {
            Attempt(driver, MapToReplay(), ++attempts);
        } else if (Attempt(driver, MapsWon(), ++attempts)) {
            losses = 0;
        } else {
            ++losses;
            needsGear = spending != Spending::nothing && MapsWon() > 0;
        }
    }
    return Finish(driver, {{"mapsWon", MapsWon()},
                           {"attempts", attempts},
                           {"hours", Rounded(static_cast<float>(Clock::Now() - start) / 3600)},
                           {"stars", DataUtils::CalculateStageStar(DataUtils::lstAllStageNormal)},
                           {"secondHero", DataUtils::Hero(1)->isUnlock}});
}

}  // namespace zentrix

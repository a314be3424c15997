/*
 * Walks one running game through three states of the same save and writes a PNG for each row of a
 * table of taps. The table is run for the new player first; then Lapse and PlayWell each change
 * the save and the table is run again for that profile, so the order of these calls decides what
 * the pictures show. Album does the tapping, waiting and shooting, and gathers the names that end
 * up in the last printed line. A battle is played last, on the save that PlayWell built.
 */
#include "playtest/screens.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/data_controller.h"
#include "data/data_utils.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "playtest/level_start.h"
#include "playtest/report.h"

namespace zentrix {
namespace {

// `both` is the fresh and the played one.
enum class Profile { both, fresh, played, lapsed };

// A screen, by the taps that lead to it from the main screen. The rows run in order on one save.
struct ScreenPath {
    const char* name;
    std::vector<const char*> taps;
    Profile profile = Profile::both;
    float seconds = 0.6f;  // From the last tap to the picture.
};

// Each row sets out from the main screen, but whatever it buys, claims or upgrades stays in the
// save for the rows after it, so moving a row can change later pictures. Rows may share their
// taps: shop_reward and shop_pack_bought both buy pack2 and differ in the wait, 0.6 against 2
// seconds, to show two moments after such a tap.
const std::vector<ScreenPath> kScreens = {
    {"main", {}},
    {"settings", {"Settings"}},
    {"settings_rated", {"Settings", "RateUs"}, Profile::fresh},
    {"stage_forest", {"Chapter1"}},
    {"stage_locked_map", {"Chapter1", "Map8"}, Profile::fresh},
    {"stage_hard", {"Chapter1", "困难"}},
    {"stage_lab", {"Chapter2"}},
    {"stage_desert", {"Chapter3"}, Profile::played},
    {"heroes", {"Heroes"}},
    {"heroes_second", {"Heroes", "P2"}},
    {"heroes_gear", {"Heroes", "HeroTab1"}},
    {"heroes_item", {"Heroes", "HeroTab1", "WEAPON"}},
    {"heroes_skill", {"Heroes", "Skill1"}},
    {"heroes_grenade", {"Heroes", "Skill0"}, Profile::fresh},
    {"heroes_upgrade", {"Heroes", "LevelUp"}, Profile::both, 0.3f},
    {"shop_packs", {"Shop"}},
    {"shop_pack_contents", {"Shop", "pack3"}},
    {"shop_reward", {"Shop", "pack2", "Buy"}, Profile::played},
    {"shop_pack_bought", {"Shop", "pack2", "Buy"}, Profile::played, 2},
    {"shop_gems", {"Shop", "宝石"}},
    {"shop_gem_contents", {"Shop", "宝石", "12500gemInfo"}},
    {"shop_chests", {"Chests"}},
    {"chest_contents", {"Chests", "Chest0"}},
    {"chest_opened", {"Chests", "Chest2", "BuyChest"}, Profile::played, 3},
    {"free_rewards", {"FreeRewards", "WatchVideo"}},
    {"starter_pack", {"StarterPack"}},
    {"equipment", {"Equipment"}},
    {"equipment_worn", {"Equipment", "武器", "W1_Normal_True_True"}, Profile::fresh},
    {"equipment_weapon", {"Equipment", "武器", "W6_Epic_True_False"}, Profile::played},
    {"equipment_last_star", {"Equipment", "武器", "W5_Epic_True_False"}, Profile::played},
    {"equipment_gear", {"Equipment", "背包", "B1_Legendary_True_False"}, Profile::played},
    {"equipment_nothing_worn", {"Equipment", "A2_Rare_False_False"}, Profile::lapsed},
    {"equipment_pile", {"Equipment", "G1_Epic_False_False"}, Profile::played},
    {"equipment_offer", {"Equipment", "G1_Epic_False_False", "GetMore"}, Profile::played},
    {"equipment_disassembly", {"Equipment", "G1_Epic_False_False", "Remove"}, Profile::played},
    {"equipment_multiple", {"Equipment", "武器", "MultiSelect", "W6_Epic_True_False"}, Profile::played},
    {"equipment_crafted", {"Equipment", "W1_Legendary_False_False", "Craft"}, Profile::played},
    {"book", {"Book"}},
    {"market", {"Market"}},
    {"market_item", {"Market", "Offer1"}},
    {"market_bought", {"Market", "Refresh", "BuyOffer0"}, Profile::played},
    {"calendar", {"Calendar"}},
    {"calendar_claimed", {"Calendar", "ClaimGiftX2"}, Profile::played},
    {"daily_gift", {"DailyGift"}},
    {"quests", {"Goals"}},
    {"achievements", {"Goals", "成就"}},
    {"premium", {"Premium"}},
    {"premium_claimed", {"Premium", "Benefit3", "ClaimGems", "ClaimCoins"}, Profile::played},
    {"premium_offer", {"Premium"}, Profile::lapsed},
    {"quests_three", {"Goals", "ClaimQuest0"}, Profile::lapsed},
    {"shop_no_video", {"Shop"}, Profile::lapsed},
};

// A new player a day later: the membership has run out, and no video is ready.
void Lapse(Driver& driver) {
    DataController::primeAccout.isVIP = false;
    DataUtils::TakeItem("A2", eLevel::Rare, 3);
    // The clock moves before the restart, so the game comes up already on the next day.
    Clock::Set(Clock::Now().AddDays(1));
    driver.Restart();
    driver.SetVideo(VideoPolicy::None);
    DataController::instance->DoDailyQuest(DataController::saveIndexQuest[0], 9999);
}

// In the third chapter, with stars, money, pieces and a full bag.
void PlayWell(Driver& driver) {
    driver.SetVideo(VideoPolicy::Watched);
    DataController::primeAccout.isVIP = true;
    PrepareSave(driver, {.chapter = 2, .map = 5, .hero = 1, .gun = 2});
    // Covers each map of chapters 0 and 1 and then maps 0 to 4 of chapter 2, stopping just short
    // of the map 5 given to PrepareSave. The two flags vary so that the stars differ: the first is
    // false for 3, 7 and 11, the second for 2, 5 and 8, and both are false at 11.
    for (int won = 0; won < 2 * kMapsPerChapter + 5; ++won) {
        DataUtils::SaveStars(won / kMapsPerChapter, won % kMapsPerChapter, won % 4 != 3, won % 3 != 2);
    }
    // Four rounds over the kinds, with the number in the id going from 2 to 5. The amount is 2
    // plus the remainder of i * 7 by 19, so it lies from 2 to 20: i = 3 gives 21 % 19 = 2, and so
    // 4 pieces. The last flag is true for two in every ten, those where i ends in 0 or 1.
    for (int i = 0; i < 4 * kKindCount; ++i) {
        const std::string id = ItemId(static_cast<eType>(i % kKindCount), 2 + i / kKindCount);
        DataUtils::TakeItem(id, static_cast<eLevel>(i % kRarityCount), 2 + i * 7 % 19, i % 5 == i % 2);
    }
    // Rows of kScreens tap these items by name, so a change here must be matched there: W6 taken
    // as Epic with `true` is the button W6_Epic_True_False.
    DataUtils::TakeItem("W6", eLevel::Epic, 1, true);
    DataUtils::TakeItem("W5", eLevel::Epic, 1, true);
    // Find needs the W5 that the line before has just put into the equipment.
    for (int i = 0; i < kLastStar; ++i) DataUtils::UpgradeItem(DataUtils::dicAllEquipment.Find("W5_Epic_True_False"));
    DataUtils::TakeItem("B1", eLevel::Legendary, 1, true);
    DataUtils::TakeItem("G1", eLevel::Epic, 4);
    DataUtils::TakeItem("W1", eLevel::Legendary, 99);
    for (const char* hero : {"P1", "P2"}) DataUtils::TakeHeroPice(hero, 27);
    DataUtils::AddCoinAndGame(1234567, 2360);
    DataUtils::AddHPPack(12);
    DataController::instance->DoAchievement(kAchieveKills, 900);
    DataController::instance->DoAchievement(kAchieveLevelsWon, 21);
    // Three separate starts on three successive days; a single jump of three days would give the
    // game only one start.
    for (int day = 0; day < 3; ++day) {
        Clock::Set(Clock::Now().AddDays(1));
        driver.Restart();
    }
    // The slot is read after the restarts, so the progress goes to the quest that it holds on the
    // last day.
    DataController::instance->DoDailyQuest(DataController::saveIndexQuest[1], 100);
}

class Album {
public:
    Album(Driver& driver, std::string dir) : driver_(driver), dir_(std::move(dir)) {}

    // The wait comes first, so the picture and the check of the texts both see the screen at the
    // same moment. A text that overflows is logged as a fault under the picture's name and the
    // walk goes on.
    void Take(const std::string& name, float afterSeconds) {
        driver_.Wait(afterSeconds);
        driver_.Shot(dir_ + "/" + name + ".png");
        names.push_back(name);
        for (const auto& [text, overflows] : driver_.Texts()) {
            if (overflows) Log::Fault(fmt::format("{}: \"{}\" does not fit", name, text));
        }
    }

    void TakeMenus(Profile profile, const std::string& prefix) {
        for (const ScreenPath& screen : kScreens) {
            // A row marked `both` runs in the fresh and the played pass but not in the lapsed one,
            // which takes only its own rows. So "settings" gives new_settings and played_settings,
            // and no lapsed_settings.
            if (screen.profile != profile && (screen.profile != Profile::both || profile == Profile::lapsed)) continue;
            BackToMain();
            Follow(screen.taps);
            // The prefix keeps the passes from overwriting each other's files.
            Take(prefix + screen.name, screen.seconds);
        }
    }

    // Sends a single Escape however many taps the last row made, so a screen that needs more than
    // one would leave the next row starting in the wrong place. It also runs before the first row,
    // when the main screen is already showing.
    void BackToMain() {
        driver_.Wait(1);
        driver_.Press(Key::Escape);
    }

    // Waits before each tap and not after it, which leaves the time from the last tap to the
    // picture entirely to the caller.
    void Follow(const std::vector<const char*>& taps) {
        for (const char* button : taps) {
            driver_.Wait(0.6f);
            driver_.Tap(button);
        }
    }

    std::vector<std::string> names;

private:
    Driver& driver_;
    std::string dir_;
};

}  // namespace

int RunScreens(DriverOptions options, const std::string& dir) {
    std::filesystem::create_directories(dir);
    options.draw = true;
    Driver driver(options);
    Album album(driver, dir);

    // These two are timed from the start of the game, at about 0.5 and 3.1 seconds, and so must
    // come before the wait for the menu.
    album.Take("splash", 0.5f);
    album.Take("loading", 2.6f);
    driver.UntilScene("menu");
    album.TakeMenus(Profile::fresh, "new_");
    Lapse(driver);
    album.TakeMenus(Profile::lapsed, "lapsed_");
    PlayWell(driver);
    album.TakeMenus(Profile::played, "played_");

    album.BackToMain();
    album.Follow({"Chapter1", "Map1", "Start"});
    driver.UntilScene("play");
    album.Take("battle", 6);
    album.Follow({"Pause"});
    album.Take("pause", 0.6f);
    return Finish(driver, {{"screens", album.names}});
}

}  // namespace zentrix

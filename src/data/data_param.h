/*
 * Keeps values that must outlive a scene in static members, so the menus and the battle share them
 * without an instance. The quest code compares oldDateTime with the current date to tell whether a
 * new day has begun, then resets or reloads the day's counters. The text constants are the keys
 * under which such values go to the store.
 */
#pragma once

#include <array>

#include "engine/core/clock.h"

namespace zentrix {

// The state of one run of the application, handed from scene to scene.
struct DataParam {
    static inline bool first = true;  // the menu has not started yet
    // Worked out by CheckDoneAllDailyQuest while the quest for finishing all others is among
    // today's, and cleared when a new day's quests are drawn.
    static inline bool doneAllDailyQuest = false;
    static inline int indexStage = 0, indexMap = 0;
    static inline int nextSceneAfterLoad = 1;
    static inline float totalCoin = 0;  // picked up in this battle
    static inline bool showstarterpack = false;

    static inline int countResetBlackMarket = 0;
    static inline int indexRewardVideo = 0;
    // Stored with the quests and read back within 0 to 5, the most quests a day can have.
    static inline int countdonedailyquest = 0;
    static inline DateTime oldDateTime;  // start of the day of today's quests
    static inline DateTime timeBeginBuyPrimeAccount;
    static inline DateTime oldDateTimeForBlack;
    static inline bool firsttimegiftdaily = false, cantakegiftdaily = false;
    static inline int currentGiftDaily = 0;
    static inline DateTime oldTimeGiftDaily;

    // The array takes its size from the list, so a hint can be added or dropped without changing a
    // count.
    static constexpr std::array hints{
        "Increase combat power by upgrading character and weapons",
        "Daily free gifts contain many useful items",
        "Boosters are very useful in battles",
        "In higher difficulty, enemies are more stronger but give more rewards",
        "Bosses get even stronger when they're low on health",
        "Kill as many enemies as possible to unlock achievements and daily quests",
        "Shotguns may have low attack range but can deal massive damage",
        "Upgrading your character also grants you skill points that can be used in the skill tree",
    };

    // These texts identify what earlier runs have saved: with a changed key, the value stored
    // under the old one is no longer found.
    static constexpr auto ALLACHIEVEMENT = "allachievement";
    static constexpr auto OLDDATETIME = "olddatetime";
    static constexpr auto OLDDATETIMEFORBLACK = "olddatetimeforblack";
    static constexpr auto ALLDAILYQUEST = "alldailyquest";
    static constexpr auto SAVEINDEXQUEST = "saveindexquest";
    static constexpr auto PRIMEACCOUNTINFO = "primeaccountinfo";
    static constexpr auto TIMEBEGINBUYPRIMEACCOUNT = "timebeginbuyprimeaccount";
    static constexpr auto BLACKMARKET = "blackmarket";
    static constexpr auto COUNTRESETBLACKMARKET = "countresetblackmarket";
    static constexpr auto INDEXREWARDVIDEO = "indexrewardvideo";
    static constexpr auto COUNTDONEDAILYQUEST = "countdonedailyquest";
    static constexpr auto GIFTDAILY = "giftdaily";
    static constexpr auto CURRENTGIFTDAILY = "currentgiftdaily";
    static constexpr auto FIRSTTIMEGIFTDAILY = "firsttimegiftdaily";
    static constexpr auto CANTAKEGIFTDAILY = "cantakegiftdaily";
    static constexpr auto OLDTIMEGIFTDAILY = "oldtimegiftdaily";

    static void AddCoin(float coin) { totalCoin += coin; }
    // Monday is 0; the first day of the calendar was one.
    static int GetWeekDay() { return static_cast<int>((Clock::Now() - DateTime{}) / DateTime::kSecondsPerDay % 7); }
};

}  // namespace zentrix

#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/tables.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"

namespace zentrix {

// The rows of achievements.json and daily_quests.json.
enum AchievementIndex {
    kAchieveKills,
    kAchieveKillsWithW4,
    kAchieveKillsWithW2,
    kAchieveGrenadeKills,
    kAchieveTripleGrenadeKill,
    kAchieveLevelsStarted,
    kAchieveLevelsWon,
    kAchieveWinsWithoutRevive,
    kAchieveChapter0,
    kAchieveChapter1,
    kAchieveBossKills,
    kAchieveWeaponsCrafted,
    kAchieveAllQuests,
    kAchievementCount
};
enum QuestIndex {
    kQuestKills,
    kQuestGrenadeKills,
    kQuestThreeStars,
    kQuestBossKills,
    kQuestHardWins,
    kQuestUpgrades,
    kQuestCoins,
    kQuestHardThreeStars,
    kQuestCombos,
    kQuestHardWinsWithoutRevive,
    kQuestAllOthers,
    kQuestCount
};

struct SaveAchievement {
    int currentNumber = 0;
    bool isPass = false;  // level reached, not yet claimed
    bool isDone = false;  // every level claimed
    int currentLevel = 1;
};

// A new profile starts as a member.
struct PrimeAccountClass {
    bool takegem = false, takecoin = false, isVIP = true;
    int countDay = 30;
};

// The day says what is given: see GiftKindOfDay.
struct GiftDaily {
    int numberReward = 0;
    bool isDone = false;
    std::string nameReward;
    zentrix::eType eType = zentrix::eType::SHOES;
    zentrix::eLevel eLevel = zentrix::eLevel::Normal;
};

enum class GiftKind { coins, heroPieces, itemPieces, gems, healthPacks };
constexpr int kGiftDays = 7;
GiftKind GiftKindOfDay(int day);

constexpr int kMarketOffers = 10;
constexpr int kLuckChests = 4;

// Holds the tables and the progress of the meta game for the whole run.
class DataController : public Component, public GameTables {
public:
    static inline Handle<DataController> instance;
    static inline bool loadData = false;

    static inline std::array<int, kLuckChests> levelOfLuckChest{};  // never stored
    static inline std::array<GiftDaily, kGiftDays> giftDaily;
    static inline std::vector<BlackMarketData> blackMarketSave;
    static inline PrimeAccountClass primeAccout;
    static inline std::vector<DailyQuest> allSaveDailyQuest;  // every quest, with today's state
    static inline std::vector<int> saveIndexQuest;            // today's, in display order
    static inline std::vector<zentrix::SaveAchievement> saveAllAchievement;

    // The menu listens to light its red dots; while it does, a goal that is reached is saved at once.
    static inline Signal<> goalReached;
    // After SaveData; a running battle pauses.
    static inline Signal<> saved;

    bool isHack = false;  // development switch: rich, and nothing locked

    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    void LoadData();
    void SaveData();

    // goals.cpp
    void DoAchievement(int index, int numberAdd);
    void DoDailyQuest(int index, int numberAdd);
    bool CheckWarningAchievement() const;
    bool CheckWarningDailyQuest() const;
    void CheckDoneAllDailyQuest();
    void LoadAchievement();
    void SaveAchievement();
    void LoadDailyQuest();  // changes nothing while today's quests are loaded
    void SaveDailyQuest();
    void AddNewQuest();  // tops today's quests up to three, or five for a member

    // renewals.cpp
    void LoadBlackMarket();
    void AddNewBlackMarket();
    void SaveBlackMarket();
    void SaveOldDateTimeForBlack();
    void LoadDataPrimeAccount();
    void SavePrimeAccount();
    void LoadGiftDaily();
    void LoadAgainGiftPanel();  // moves the calendar on when the day has changed
    void AddNewGiftDaily();
    void SaveGiftDaily();

    // A coin price after the member's discount of a single-precision tenth. The equipment screen counts in single
    // precision and the heroes screen in double, which can differ by a coin: 660 is 594 in one and 593 in the other.
    static int UpgradePrice(float price);
    static int HeroUpgradePrice(double price);

private:
    void RestoreDailyQuest();
    void ReachGoal();
    void FillBlackMarket();
};

// Puts every static of the data layer back to its start value, as a new process has them.
void ResetGameData();

}  // namespace zentrix

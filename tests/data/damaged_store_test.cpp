/*
 * Starts the game on saved data of which one entry has been damaged, and checks that it still
 * loads into a playable state. One test puts every kind of rubbish under each listed key; the
 * other uses partly sound texts and checks which parts survive. Both go through the same path:
 * save a whole profile, overwrite one entry, flush, start again, then touch what the menus and the
 * battle rely on. The second also checks that the damaged text is kept under a key of its own.
 */
#include <climits>
#include <functional>
#include <variant>

#include "support/data_test.h"

namespace zentrix {
namespace {

class DamagedStoreTest : public DataTest {
protected:
    using Value = std::variant<int, std::string>;

    // A saved profile with this one entry replaced.
    void StartWith(const char* key, const Value& value) {
        // Saving comes first, so that the replaced entry is the only damage; the other way round
        // the save could write over it.
        Data().SaveData();
        const auto* number = std::get_if<int>(&value);
        number ? Store::Get().SetInt(key, *number) : Store::Get().SetString(key, std::get<std::string>(value));
        Store::Get().Flush();
        StartAgain();
    }

    // Everything that the menus and the battle index without asking.
    static void ExpectPlayable() {
        // A failed ASSERT leaves only this function, so the calling test goes on with its next
        // steps.
        ASSERT_TRUE(DataUtils::WornItem(eType::WEAPON));
        DataUtils::CheckEquipWeapon();
        for (const auto& [key, item] : DataUtils::dicAllEquipment) {
            // Compares records, not ids: an item is marked as worn exactly when it is the very
            // record that the worn slot of its kind holds.
            EXPECT_EQ(item->isEquipped, item == DataUtils::WornItem(item->Kind())) << key;
            EXPECT_GT(DataUtils::GetSellPrice(*item), 0);
        }
        EXPECT_TRUE(DataUtils::heroInfo && DataUtils::Hero(0)->isUnlock && DataUtils::Hero(1));
        EXPECT_EQ(DataUtils::GetMapByIndex(2, 7).mission.size(), 3);
        EXPECT_EQ(DataUtils::StageHasInit(HARD), !DataUtils::lstAllStageHard.empty());
        EXPECT_LE(DataUtils::GetStageIndex(), kChapterCount);
        EXPECT_GE(DataController::saveIndexQuest.size(), 3);
        EXPECT_EQ(DataController::blackMarketSave.size(), kMarketOffers);
        EXPECT_GT(DataController::giftDaily.at(DataParam::currentGiftDaily).numberReward, 0);
        // Progress is added to each achievement, so a list that loaded too short would show here.
        // It runs before the callers look at what was kept, so it must not disturb those values.
        for (int i = 0; i < kAchievementCount; ++i) Data().DoAchievement(i, 1);
    }
};

TEST_F(DamagedStoreTest, AnyRubbishUnderAnyKeyLoads) {
    // The list mixes a number where a text may be expected, a text cut off in mid-object, valid
    // JSON of the wrong shape, bytes that are not UTF-8, and 50,000 nested brackets, which would
    // exhaust the stack of a parser that recurses without a limit.
    const std::vector<Value> rubbish{INT_MIN,
                                     "",
                                     R"([{"id":)",
                                     "null",
                                     R"([1,null,{"id":7,"levels":3,"isDone":"x"},[]])",
                                     std::string(50'000, '[') + std::string(50'000, ']'),
                                     "\xff\xfe"};
    for (const char* key :
         {DataUtils::KEY_EQUIPMENT_DATA, DataUtils::KEY_EQUIPPED_DATA, DataUtils::KEY_ALL_PLAYER_DATA,
          DataUtils::KEY_ALL_HERO_DATA, DataUtils::KEY_HEROES_INDEX, DataUtils::KEY_GAME_STAGE,
          DataUtils::KEY_GAME_STAGE_HARD, DataUtils::KEY_GAME_STAGE_INDEX, DataParam::ALLACHIEVEMENT,
          DataParam::OLDDATETIME, DataParam::ALLDAILYQUEST, DataParam::SAVEINDEXQUEST, DataParam::BLACKMARKET,
          DataParam::OLDDATETIMEFORBLACK, DataParam::PRIMEACCOUNTINFO, DataParam::TIMEBEGINBUYPRIMEACCOUNT,
          DataParam::GIFTDAILY, DataParam::CURRENTGIFTDAILY, DataParam::OLDTIMEGIFTDAILY}) {
        for (std::size_t i = 0; i < rubbish.size(); ++i) {
            SCOPED_TRACE(fmt::format("{}, rubbish {}", key, i));
            // Each round saves what the previous one recovered before it does its own damage, so a
            // bad recovery can also surface in a later round.
            StartWith(key, rubbish[i]);
            ExpectPlayable();
        }
    }
}

TEST_F(DamagedStoreTest, WhatIsSoundBesideTheDamageIsKeptAndSoIsTheDamagedText) {
    struct Case {
        const char* key;
        std::string text;
        std::function<bool()> kept;
    };
    // In the quest list "2@11@x@2@-1@4@" the 11, the x, the repeated 2 and the -1 are passed over,
    // which leaves 2 and 4 in the first two slots. Maps, achievements and gifts keep their
    // position instead: the 7 among the levels still takes up index 0, so the completed map stays
    // at index 1. Market offers close up, and the S3 offer moves to the front in place of Z1.
    // Coins of 1e30 are held at INT_MAX.
    const std::vector<Case> cases{
        {DataUtils::KEY_EQUIPMENT_DATA,
         R"({"a":{"id":"W9","type":"WEAPON","level":"Rare"},"b":{"id":"A1","type":"BAG","level":"Rare"},
             "c":{"id":"A2","type":"ARMOR","level":"Mythic"},"d":{"id":"A2","type":"ARMOR","level":"Rare","pices":4},
             "e":{"id":"W2","type":"WEAPON","level":"Rare","isUnlock":true,"isEquipped":true,"curStar":9}})",
         [] {
             // Entries d and e account for two of the three records. The third is the rifle worn
             // since the first run, which is stored under the key for equipped items and so is
             // untouched by this damage.
             return DataUtils::PiecesOf("A2", eLevel::Rare) == 4 && DataUtils::OwnsCrafted("W2", eLevel::Rare) &&
                    DataUtils::dicAllEquipment.size() == 3;
         }},
        {DataUtils::KEY_ALL_PLAYER_DATA, R"([{"coins":1e30,"gems":"many","healthPack":3}])",
         [] { return DataUtils::playerInfo.coins == INT_MAX && DataUtils::HPPack() == 3; }},
        {DataUtils::KEY_ALL_HERO_DATA, R"({"x":{"id":"P3"},"y":{"id":"P1","level":99,"pices":6}})",
         [] { return DataUtils::heroInfo->pices == 6 && DataUtils::Hero(1)->name == "JESSIE"; }},
        {DataUtils::KEY_GAME_STAGE, R"([{"levels":[7,{"hasComplete":true,"mission":[]}],"levelUnlock":1}])",
         [] { return DataUtils::GetMapByIndex(0, 1).hasComplete; }},
        {DataParam::SAVEINDEXQUEST, "2@11@x@2@-1@4@",
         [] { return DataController::saveIndexQuest[0] == 2 && DataController::saveIndexQuest[1] == 4; }},
        {DataParam::ALLACHIEVEMENT, R"([{"currentLevel":77},{"currentLevel":2}])",
         [] { return DataController::saveAllAchievement[1].currentLevel == 2; }},
        {DataParam::BLACKMARKET, R"([{"ID":"Z1"},{"ID":"S3","Level":"Epic","GiaBanCoin":9.5,"countnumber":2}])",
         [] { return DataController::blackMarketSave[0].countnumber == 2; }},
        {DataParam::GIFTDAILY, R"([{"isDone":true},{},{"numberReward":3,"nameReward":"W1","eType":1}])",
         [] { return DataController::giftDaily[0].isDone && DataController::giftDaily[2].eType == eType::WEAPON; }},
        {DataUtils::KEY_SOUND, "off", DataUtils::IsSoundOn},
        // A torn byte in a text costs only its character.
        {DataUtils::KEY_GAME_STAGE,
         R"([{"levels":[{"hasComplete":true,"mission":[{"missionName":"完)"
         "\xff"
         R"(成"}]},{"hasComplete":true}]}])",
         [] { return DataUtils::GetMapByIndex(0, 0).hasComplete && DataUtils::GetMapByIndex(0, 1).hasComplete; }},
        {DataUtils::KEY_EQUIPMENT_DATA,
         R"({"a":{"id":"W2","type":"WEAPON","level":"Rare","isUnlock":true,"curStar":3,"itemName":"突)"
         "\xe5\x87"
         R"("},
             "b":{"id":"A2","type":"ARMOR","level":"Rare","pices":4}})",
         [] { return DataUtils::OwnsCrafted("W2", eLevel::Rare) && DataUtils::PiecesOf("A2", eLevel::Rare) == 4; }},
        {DataUtils::KEY_ALL_HERO_DATA,
         R"({"P1":{"id":"P1","name":"托)"
         "\x80\x80"
         R"(斯","level":2,"pices":6}})",
         [] { return DataUtils::Hero(0)->level == 2 && DataUtils::heroInfo->pices == 6; }},
        {DataParam::GIFTDAILY, R"([{"numberReward":77},{},{"numberReward":3,"nameReward":"W1","eLevel":8}])",
         [] {
             // Damage in one gift does not spread: the first keeps its 77, while the third, with
             // an eLevel of 8, gives up its W1 and reads W4.
             return DataController::giftDaily[0].numberReward == 77 && DataController::giftDaily[2].nameReward == "W4";
         }},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.key);
        StartWith(damage.key, damage.text);
        ExpectPlayable();
        EXPECT_TRUE(damage.kept());
        // Starting again at the same moment keeps the day from changing, and the extra save shows
        // that the set-aside text outlasts a general save.
        SaveAndStartAt(Clock::Now());
        // Compared byte for byte, torn bytes included. Some keys occur in several cases, so the
        // copy must hold the latest damage, not the first.
        EXPECT_EQ(Stored(std::string(damage.key) + "_unreadable"), damage.text);
    }
}

}  // namespace
}  // namespace zentrix

/*
 * Checks the game's JSON tables for rules that span rows or tables, such as rewards that have
 * icons, damage that does not fall and prices that leave no profit. Most tests read the tables
 * that the fixture holds in Data(). The last one goes the other way: it writes a spoiled copy of a
 * table into an overlay directory and expects a load to fail with a message that names the place.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/data_test.h"

namespace zentrix {
namespace {

using TablesTest = DataTest;

TEST_F(TablesTest, EveryMapOfEveryModeHasRewardsWithIconsAlsoAfterASecondLoad) {
    // Loads over tables that are already filled. Rows appended instead of replaced would show
    // below as more than two drops for a map.
    Data().LoadTables();
    for (const int mode : {NORMAL, HARD, SUPERHARD}) {
        for (int map = 0; map < kChapterCount * kMapsPerChapter; ++map) {
            // One counter covers chapter and map: with 8 maps to a chapter, 11 becomes chapter 1,
            // map 3.
            const auto drops = Data().DropsOf(mode, map / kMapsPerChapter, map % kMapsPerChapter);
            EXPECT_EQ(drops.size(), 2);
            for (const auto& drop : drops) EXPECT_NO_THROW(DataUtils::GetSpriteByName(drop.ID));
        }
    }
}

TEST_F(TablesTest, NoUpgradeWeakensAWeaponAndTheMarketCannotBeResoldAtAProfit) {
    for (const AllWeapon& weapon : Data().allWeapon) {
        std::vector<float> damage;
        // The rows are joined in table order, so the check also covers the step from the last
        // value of one row to the first of the next. Equal neighbours pass.
        for (const auto& row : weapon.weaponList) damage.insert(damage.end(), row.DmgValue.begin(), row.DmgValue.end());
        EXPECT_TRUE(std::ranges::is_sorted(damage)) << weapon.weaponList[0].ID;
    }
    for (const BlackMarketData& offer : Data().blackMarketData) {
        EXPECT_GT(offer.GiaBanCoin, Data().FindGear(offer.ID, *ParseRarity(offer.Level))->GiaKhiRaDo) << offer.ID;
    }
}

TEST_F(TablesTest, EveryMissionSaysWhatItAsksFor) {
    // The mission type is the index into this list, and at() throws for a type beyond it. The last
    // wording has no placeholder; fmt ignores the surplus value.
    constexpr std::array kWordings{"在{}秒内通关", "用手雷消灭{}个敌人", "达成{}连杀",    "通关时剩余{}条生命",
                                   "投掷{}次手雷", "近战消灭{}个敌人",   "不使用复活通关"};
    const auto wording = [&](int type, int value) { return fmt::format(fmt::runtime(kWordings.at(type)), value); };
    for (const auto& chapter : Data().allMission) {
        for (const Mission& row : chapter.missionData) {
            EXPECT_EQ(row.mission2name, wording(row.typemission2, row.valuemission2)) << row.level;
            EXPECT_EQ(row.mission3name, wording(row.typemission3, row.valuemission3)) << row.level;
        }
    }
}

TEST_F(TablesTest, ABadRowIsNamedWithItsFile) {
    struct Case {
        std::string table, column;
        Json value;
    };
    for (const Case& bad : std::vector<Case>{{"weapons", "Dmg", "1@2@3@4@"},
                                             {"helmets", "Gia", "1@2@x@4@5"},
                                             {"bags", "Level", "Normal"},
                                             {"luck_chest", "item1", 90},
                                             {"black_market", "ID", "W8"},
                                             {"drops_hard", "Stage", 4},
                                             {"drops_normal", "ID", "M-X1"},
                                             {"achievements", "Exp", "1"}}) {
        const std::string file = "JsonData/" + bad.table + ".json";
        // The overlay of the round before is dropped first, so that the rows read next have no
        // fault but the one put in below.
        Assets::SetOverlay("");
        Json rows = *Assets::ReadJson(file);
        // Index 3 is the fourth row. The message is expected to hold this zero-based number next
        // to the file's path.
        rows[3][bad.column] = bad.value;

        const TempDir overlay;
        std::filesystem::create_directory(overlay.Path() + "/JsonData");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the load reads it.
        std::ofstream(overlay.Path() + "/" + file) << rows;
        Assets::SetOverlay(overlay.Path());
        EXPECT_THAT([] { GameTables().LoadTables(); },
                    testing::ThrowsMessage<ContentError>(AllOf(testing::HasSubstr(file), testing::HasSubstr("3"))));
    }
}

}  // namespace
}  // namespace zentrix

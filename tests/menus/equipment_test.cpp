/*
 * Plays the equipment screens by tapping entries, then compares notices, wallet and stored items.
 * Most tests put items and money in place directly and act through the menus, while the stat lines
 * are read straight from StatLinesOf. What is checked after a Restart must have come through
 * saving and loading.
 */
#include "menus/items/item_stats.h"
#include "menus/meta_test.h"

namespace zentrix {
namespace {

using enum eLevel;

class EquipmentTest : public MetaTest {
protected:
    static ItemRef Own(std::string_view id, eLevel rarity, int star) {
        DataUtils::TakeItem(id, rarity, 1, true);
        // A crafted item has its own key, apart from the pile of pieces with the same id and
        // rarity. The star is set directly, with no upgrade paid for.
        ItemRef item = Item(ItemData::Crafted(id, rarity).Key());
        item->curStar = star;
        return item;
    }
};

TEST_F(EquipmentTest, PiecesBecomeAnItemThatIsUpgradedWornAndEvolved) {
    const GearRow& row = DataUtils::RowOf(ItemData::Pile("W3", Normal));
    const int toCraft = static_cast<int>(row.SoManhYeuCauValue[0]);
    const int toEvolve = static_cast<int>(row.SoManhYeuCauValue[1]);
    DataUtils::TakeItem("W3", Normal, toCraft - 4);
    SetWallet(0, static_cast<int>(row.GiaMua1Manh * 3));

    // Entries are tapped by key: id, rarity, crafted or not, worn or not.
    Tap({"装备", "W3_Normal_False_False"});
    EXPECT_FALSE(driver.CanTap("Craft"));
    Tap({"GetMore", "Buy5"});
    ExpectNotice("没有足够的宝石");
    driver.SetVideo(VideoPolicy::Skipped);
    Tap({"GetFreeItem"});
    driver.SetVideo(VideoPolicy::Watched);
    // Three bought pieces and one for the watched video fill the gap of 4. Had the skipped video
    // paid too, a piece would be left after crafting.
    Tap({"Buy3", "GetFreeItem", "Close", "Craft"});
    ExpectNotice("制作成功！");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(AllPieces(), 0);

    Tap({"武器", "W3_Normal_True_False", "Upgrade"});
    ExpectNotice("没有足够的金币升级");
    for (int star = 1; star <= kLastStar; ++star) {
        // The wallet holds exactly the price of this star, so zero coins afterwards shows it was
        // charged in full.
        SetWallet(DataController::UpgradePrice(row.GiaNangCapValue[star]), 0);
        Tap({"Upgrade"});
        EXPECT_EQ(Coins(), 0);
    }
    Tap({"Equip"});

    Restart();
    Tap({"装备", "武器", "W3_Normal_True_True"});
    EXPECT_FALSE(driver.CanTap("Equip"));
    Tap({"进阶"});
    ExpectNotice("物品部件不足");
    Tap({"Close"});
    DataUtils::TakeItem("W3", Normal, toEvolve);
    Tap({"Upgrade"});
    ExpectNotice("霰弹枪 成功进阶!");
    EXPECT_TRUE(driver.CanTap("W3_Uncommon_True_True"));
    Tap({"碎片"});
    EXPECT_FALSE(driver.CanTap("W3_Normal_False_False")) << "an empty pile is hidden";

    Restart();
    EXPECT_EQ(DataUtils::WornItem(eType::WEAPON)->Key(), "W3_Uncommon_True_True");
    EXPECT_FALSE(DataUtils::OwnsCrafted("W3", Normal));
    // Wearing W3 took the starting weapon off but left it owned.
    EXPECT_TRUE(Item("W1_Normal_True_False"));
}

TEST_F(EquipmentTest, RefusalsChangeNothing) {
    Own("W7", Rare, 0);
    Own("W2", Rare, kLastStar);
    Own("W2", Epic, 0);
    Own("W5", Legendary, kLastStar);
    // Pieces and coins are plentiful, so a shortage cannot be what causes the refusals below.
    DataUtils::TakeItem("W2", Rare, 99);
    SetWallet(99'999, 0);

    Tap({"装备", "W2_Rare_False_False"});
    EXPECT_FALSE(driver.CanTap("Craft")) << "it is owned already";
    Tap({"武器", "W7_Rare_True_False", "Upgrade"});
    ExpectNotice("该物品不能升级或进阶");
    // Evolving this one would make a second W2 Epic.
    Tap({"W2_Rare_True_False", "Upgrade"});
    ExpectNotice("物品已经存在");
    Item("W5_Legendary_True_False")->itemName = "Rocket Laucher";
    Tap({"W5_Legendary_True_False"});
    EXPECT_TRUE(driver.Sees("Rocket Gun"));
    EXPECT_FALSE(driver.CanTap("Upgrade"));
    EXPECT_EQ(Coins(), 99'999);
    EXPECT_EQ(AllPieces(), 99);
}

TEST_F(EquipmentTest, DisassemblyPaysOnceAndNeverTakesTheWornItem) {
    DataUtils::TakeItem("A1", Rare, 7);
    DataUtils::TakeItem("B1", Epic, 2);
    Own("W2", Normal, 2);
    double worth = 0;
    // Summed before the sale, because sold items leave the dictionary.
    for (const auto& [key, item] : DataUtils::dicAllEquipment)
        worth += item->isEquipped ? 0 : DataUtils::GetSellPrice(*item);

    Tap({"装备", "A1_Rare_False_False", "Remove", "Close"});
    EXPECT_EQ(Coins(), 0);
    Tap({"Remove", "ConfirmDisassembly", "MultiSelect", "B1_Epic_False_False", "武器", "W1_Normal_True_True",
         "W2_Normal_True_False", "Sell"});
    EXPECT_TRUE(driver.CanTap("W1_Normal_True_True"));

    Restart();
    EXPECT_EQ(Coins(), worth);
    EXPECT_EQ(DataUtils::dicAllEquipment.size(), 1);
}

TEST_F(EquipmentTest, StatLinesCompareWithTheWornWeaponAndLookOneStepAhead) {
    auto& rows = DataController::instance->allWeapon[2].weaponList;
    rows[3].DmgValue = {1, 1, 1, 1, 9.345f};
    rows[4].DmgValue = {9.6f, 10, 11, 12, 13};
    rows[3].AtksecValue[4] = rows[4].AtksecValue[0] = 2;
    DataController::instance->allShoes[0].shoesList[0].TangSpeeDichuyenValue = {3, 3.5f, 4, 5, 6};
    const auto line = [](const ItemData& item, int index) {
        return StatLinesOf(item, StatStyle::selected).at(index).value;
    };

    // 9.345 shows as 93.45, and the step after the last Epic star is the first Legendary value,
    // 9.6, shown as 96.
    EXPECT_EQ(line(*Own("W3", Epic, 4), 0), "<color=green>93.45</color>-><color=green>96</color>");
    // The next step is also 2, so there is no arrow.
    EXPECT_EQ(line(*Own("W3", Epic, 4), 1), "<color=red>2s</color>");
    EXPECT_EQ(line(*Own("W3", Legendary, 4), 0), "<color=green>130</color>");
    EXPECT_EQ(line(*Own("S1", Normal, 0), 0), "+3%-><color=green>+3.5%</color>");
    EXPECT_EQ(line(ItemData::Pile("S1", Normal), 0), "+3%");
    // 9.345 is cut to 9.34 and then becomes 93.4.
    EXPECT_EQ(StatLinesOf(*Own("W3", Epic, 4), StatStyle::hero).at(0).value, "93.4") << "cut before it is multiplied";
}

TEST_F(EquipmentTest, TheBookTurnsInARingAndKeepsItsPage) {
    // One step left of the first page is the last, W7, and the reopened book must still show it.
    Tap({"图鉴", "MoveLeft", "Close", "图鉴"});
    EXPECT_TRUE(driver.Sees(DataUtils::GetItemName("W7")));
    Tap({"MoveRight"});
    EXPECT_TRUE(driver.Sees(DataUtils::GetItemName("W1")));
}

}  // namespace
}  // namespace zentrix

/*
 * Exercises the equipment tables: receiving pieces and whole items, crafting, wearing, evolving,
 * pricing and naming. Records are found by a key made of id, rarity, whether the item is crafted
 * and whether it is worn, so crafting or wearing an item moves it to another key. Most tests
 * change the tables, start the game again and compare the keys, which shows that the stored form
 * carries the same state. Worn items live in two tables that must share one record.
 */
#include <gmock/gmock.h>

#include "support/data_test.h"

namespace zentrix {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum eLevel;

class InventoryTest : public DataTest {
protected:
    static ItemRef Item(std::string_view key) { return DataUtils::dicAllEquipment.Find(key); }

    // Keys come back in the table's own order, so tests that use ElementsAre also pin down the
    // order of the items after a reload.
    static std::vector<std::string> Keys(const OrderedMap<ItemData>& items = DataUtils::dicAllEquipment) {
        std::vector<std::string> keys;
        for (const auto& [key, item] : items) keys.push_back(key);
        return keys;
    }

    // Gives a whole item, then sets its stars directly on the unworn record. If the item is
    // already owned, its stars are overwritten.
    static ItemRef Receive(std::string_view id, eLevel rarity, int star = 0) {
        DataUtils::TakeItem(id, rarity, 1, true);
        ItemRef item = Item(ItemData::Crafted(id, rarity).Key());
        item->curStar = star;
        return item;
    }
};

TEST_F(InventoryTest, FirstRunWearsTheRifleAndStoresItInItsFixedForm) {
    EXPECT_THAT(Keys(), ElementsAre("W1_Normal_True_True"));
    EXPECT_TRUE(DataUtils::IsHaveEquipment() && DataUtils::IsEquippedInit());
    // The worn rifle is in the table of all equipment but is left out of that table's stored text;
    // it is saved only with the equipped items.
    EXPECT_EQ(DataUtils::GetAllEquipment(), "{}");
    EXPECT_EQ(DataUtils::GetEquippedItem(),
              R"({"W1_Normal_True_True":{"id":"W1","type":"WEAPON","level":"Normal","pices":0,"isUnlock":true,)"
              R"("curStar":0,"quantity":0,"itemName":"突击步枪","isEquipped":true}})");

    StartAgain();
    EXPECT_EQ(Item("W1_Normal_True_True"), DataUtils::WornItem(eType::WEAPON)) << "one record in both tables";
}

TEST_F(InventoryTest, PiecesAddUpAndWholeItemsDoNotRepeat) {
    // Zero and negative amounts add nothing, so the pile ends at 3 + 3 = 6 and not at 4.
    for (const int pieces : {3, 0, -2, 3}) DataUtils::TakeItem("A1", Rare, pieces);
    Receive("W2", Epic, 3);
    // A second whole copy neither adds a key nor resets the three stars.
    DataUtils::TakeItem("W2", Epic, 1, true);
    Receive("W1", Normal);
    EXPECT_THROW(DataUtils::TakeItem("A1", eType::BAG, Rare, 1, false), std::invalid_argument);
    StartAgain();

    EXPECT_THAT(Keys(), ElementsAre("W1_Normal_True_True", "A1_Rare_False_False", "W2_Epic_True_False",
                                    "W1_Normal_True_False"));
    EXPECT_EQ(DataUtils::PiecesOf("A1", Rare), 6);
    EXPECT_EQ(Item("W2_Epic_True_False")->curStar, 3);
}

TEST_F(InventoryTest, CraftingTakesItsPiecesAndDropsAnEmptyPile) {
    // The W3 pile gets exactly its price and disappears with the crafting; the B2 pile gets two
    // more and stays with 2.
    const int need = DataUtils::GetPiceByStar(ItemData::Pile("W3", Rare), false);
    DataUtils::TakeItem("W3", Rare, need);
    DataUtils::TakeItem("B2", Rare, need + 2);
    DataUtils::UnlockThisItem(Item("W3_Rare_False_False"));
    DataUtils::UnlockThisItem(Item("B2_Rare_False_False"));
    // Two items were crafted, but only W3 is a weapon.
    EXPECT_EQ(DataController::saveAllAchievement[kAchieveWeaponsCrafted].currentNumber, 1);

    StartAgain();
    EXPECT_THAT(Keys(),
                ElementsAre("W1_Normal_True_True", "B2_Rare_False_False", "W3_Rare_True_False", "B2_Rare_True_False"));
    EXPECT_EQ(DataUtils::PiecesOf("B2", Rare), 2);
}

TEST_F(InventoryTest, WearsTheNamedItemWhateverCameLastAndFillsTheStats) {
    Receive("W3", Rare, 2);
    Receive("S2", Normal, 4);
    DataUtils::TakeItem("A1", Normal, 5);
    DataUtils::EquipItem(ItemData::Crafted("W3", Rare), true);
    DataUtils::EquipItem("S2", Normal);
    // Only pieces of A1 are owned, so there is nothing to wear and the armour bonus stays at 0.
    DataUtils::EquipItem("A1", Normal);

    // W3 is the third weapon, Rare the third rarity, and two stars pick entry 2 of each value
    // list. In the same way S2 at four stars reads entry 4 of the second shoes' first row.
    const WeaponList& row = Data().allWeapon[2].weaponList[2];
    EXPECT_EQ(DataUtils::itemWeapon.weponIndex, 2);
    EXPECT_EQ(DataUtils::itemWeapon.DmgValue, row.DmgValue[2]);
    EXPECT_EQ(DataUtils::itemWeapon.AtksecValue, row.AtksecValue[2]);
    EXPECT_EQ(DataUtils::eWeaponLevel, Rare);
    EXPECT_EQ(DataUtils::itemShoes.jumpHeight, Data().allShoes[1].shoesList[0].TangDoCaoNhayValue[4]);
    EXPECT_EQ(DataUtils::itemArmor.defIncrease, 0);

    StartAgain();
    EXPECT_THAT(Keys(DataUtils::dicEquippedItem), ElementsAre("W3_Rare_True_True", "S2_Normal_True_True"));
    EXPECT_THAT(Keys(), UnorderedElementsAre("W1_Normal_True_False", "W3_Rare_True_True", "S2_Normal_True_True",
                                             "A1_Normal_False_False"));
}

TEST_F(InventoryTest, CopiesSwapAndMergeWithoutLosingStarsOrNumbers) {
    // The quantity counts copies beyond the first, so this record stands for three rifles, and the
    // worn one makes four.
    Receive("W1", Normal, 3)->quantity = 2;
    DataUtils::EquipItem("W1", Normal);
    // Wearing the better copy swaps the stars: the worn record now has 3, and the stack left
    // behind has 0.
    EXPECT_EQ(Item("W1_Normal_True_True")->curStar, 3);
    EXPECT_EQ(Item("W1_Normal_True_False")->curStar, 0);

    Receive("W2", Normal);
    DataUtils::EquipItem("W2", Normal);
    StartAgain();
    // Once W2 is worn, the rifle that was taken off merges into its stack, which keeps the higher
    // star count and a quantity of 3.
    EXPECT_THAT(Keys(), ElementsAre("W1_Normal_True_False", "W2_Normal_True_True"));
    EXPECT_EQ(Item("W1_Normal_True_False")->curStar, 3);
    EXPECT_EQ(Item("W1_Normal_True_False")->quantity, 3) << "four rifles in all";
}

TEST_F(InventoryTest, EvolvingAStackLeavesItsOtherCopies) {
    const ItemRef rifle = DataUtils::WornItem(eType::WEAPON);
    rifle->curStar = kLastStar;
    rifle->quantity = 2;
    // One piece more than the evolution costs, so that exactly one is left over.
    DataUtils::TakeItem("W1", Normal, DataUtils::GetPiceByStar(*rifle, true) + 1);
    DataUtils::EvolveItem(rifle);

    StartAgain();
    EXPECT_THAT(Keys(DataUtils::dicEquippedItem), ElementsAre("W1_Uncommon_True_True"));
    EXPECT_EQ(Item("W1_Uncommon_True_True")->curStar, 0);
    // Three rifles less the evolved one leave two, which is a quantity of 1.
    EXPECT_EQ(Item("W1_Normal_True_False")->quantity, 1);
    EXPECT_EQ(DataUtils::PiecesOf("W1", Normal), 1);
}

TEST_F(InventoryTest, PricesFollowStarsPiecesAndCopies) {
    HelmetList& row = Data().allHelmet[0].helmetList[4];
    row.GiaNangCapValue = {0, 10, 20, 30, 40};
    row.SoManhYeuCauValue = {10, 20, 30, 40, 50};
    row.GiaKhiRaDo = 20;

    ItemData pile = ItemData::Pile("H1", Legendary);
    pile.pices = 7;
    // Seven pieces at 20 each.
    EXPECT_EQ(DataUtils::GetSellPrice(pile), 140);

    ItemData item = ItemData::Crafted("H1", Legendary);
    item.quantity = 1;
    // The upgrade price is the entry after the current star and stays at the last one: 40 for both
    // three and four stars. The sale value is the pieces for the star, times 20, times two copies:
    // at two stars 30 * 20 * 2 = 1200.
    for (const auto [star, price, value] : {std::array{0, 10, 400}, {2, 30, 1200}, {3, 40, 1600}, {4, 40, 2000}}) {
        item.curStar = star;
        EXPECT_EQ(DataUtils::GetItemPrice(item), price);
        EXPECT_EQ(DataUtils::GetSellPrice(item), value);
        EXPECT_EQ(DataUtils::IsCanEvolve(item), star < kLastStar);
    }
    // Nine tenths of 155 is 139.5, and the fraction is dropped.
    EXPECT_EQ(DataController::UpgradePrice(155), 139);
}

TEST_F(InventoryTest, NamesAreFoundByIdOrTableKeyWithinTheirKind) {
    Data().allWeapon[6].weaponList[0].NAME = "plain";
    Data().allWeapon[6].weaponList[3].NAME = "grand";
    EXPECT_EQ(DataUtils::GetItemName(eType::WEAPON, "W7"), "plain");
    EXPECT_EQ(DataUtils::GetItemNameByItemData(ItemData::Pile("W7", Epic), eType::WEAPON), "grand");
    // When the kind is given as a text, the key must be a full table key of that kind: a bare W7
    // finds nothing here, although the lookup by enum above accepts it.
    for (const auto& [kind, key] :
         {std::pair{"BAG", "W7_Epic"}, {"GUN", "W7_Epic"}, {"WEAPON", "W7"}, {"WEAPON", ""}}) {
        EXPECT_EQ(DataUtils::GetItemName(kind, key), "") << kind << key;
    }
    EXPECT_EQ(DataUtils::GetNextLevelString("Epic"), "Legendary");
    EXPECT_EQ(DataUtils::GetNextLevelString("Legendary"), "Legendary");
    EXPECT_EQ(DataUtils::GetNextLevelString(""), "Normal");
}

TEST_F(InventoryTest, ABagThatHealsUnderOnePerCentDoesNotSaySo) {
    BagList& row = Data().allBag[0].bagList[0];
    row.BonussoluongmauanduocValue[0] = 12.5f;
    // The whole text is compared, so a line for the 0.8 would make this fail.
    row.HealthRegenerationValue[0] = 0.8f;
    EXPECT_EQ(DataUtils::GetItemInfo("B1_Normal", "BAG"),
              "- Increase <color=green>12.5%</color> of first aid dropped on the map");
}

}  // namespace
}  // namespace zentrix

/*
 * Answers questions about items from the gear tables: names, prices, piece counts, description
 * texts and the battle values of what is worn. Functions that take an ItemData go to its table row
 * through RowOf, which throws when there is none. Those that take a table key such as "A3_Rare"
 * first turn it into an item through ItemOfTableKey and give an empty text when that fails.
 * CheckEquipWeapon copies the values of the worn items into shared holders, which stay as they are
 * until it runs again.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "data/data_controller.h"
#include "data/data_utils.h"

namespace zentrix {
namespace {

// Builds a holder by position: the group index first, then one value per column at the item's
// star. The columns must therefore be passed in the order of the holder's fields, since a swapped
// pair of floats would still compile. With nothing worn, the holder comes back all zero.
template <class Holder, class Row>
Holder WornStats(eType kind, std::same_as<StarValues Row::*> auto... columns) {
    const ItemRef item = DataUtils::WornItem(kind);
    if (!item) return {};
    const Row& row = DataUtils::RowOf<Row>(*item);
    return {GroupIndexOfId(item->id), (row.*columns).at(item->curStar)...};
}

std::optional<ItemData> ItemOfTableKey(std::string_view kind, std::string_view tableKey) {
    // "A3_Rare" splits into "A3" and "Rare". Without an underscore, cut is npos and cut + 1 wraps
    // to 0, so both parts are the whole text.
    const std::size_t cut = tableKey.find('_');
    const std::string_view id = tableKey.substr(0, cut), rarity = tableKey.substr(cut + 1);
    // This test must come first: the dereference of ParseRarity below relies on IsItem having
    // accepted the rarity. An id of another kind than the one asked for is refused too.
    if (!DataController::instance->IsItem(id, rarity) || KindOfId(id) != ParseKind(kind)) return std::nullopt;
    return ItemData::Pile(id, *ParseRarity(rarity));
}

}  // namespace

const GearRow& DataUtils::RowOf(const ItemData& item) {
    // Rarity() falls back to Normal for a level text it cannot read, so such an item gets its
    // Normal row.
    const GearRow* row = DataController::instance->FindGear(item.id, item.Rarity());
    if (!row) throw std::invalid_argument("no table has the item " + item.id);
    return *row;
}

std::string DataUtils::GetNextLevelString(std::string_view rarity) {
    const auto known = ParseRarity(rarity);
    // "Rare" gives "Epic", and an unknown text gives "Normal".
    return ToString(known ? NextRarity(*known) : eLevel::Normal);
}

std::string DataUtils::GetItemName(eType kind, std::string_view id) {
    return GetItemName(ToString(kind), fmt::format("{}_Normal", id));
}

std::string DataUtils::GetItemName(std::string_view kind, std::string_view tableKey) {
    const auto item = ItemOfTableKey(kind, tableKey);
    return item ? item->itemName : "";
}

std::string DataUtils::GetItemNameByItemData(const ItemData& item, eType kind) {
    // The result is empty when the kind passed in does not fit the item's id.
    return GetItemName(ToString(kind), item.id + "_" + item.level);
}

int DataUtils::GetPiceByStar(const ItemData& item, bool isEvolve) {
    return static_cast<int>(RowOf(item).SoManhYeuCauValue[isEvolve ? 1 : 0]);
}

double DataUtils::GetDiamondPrice(const ItemData& item) {
    return RowOf(item).GiaMua1Manh;
}

float DataUtils::GetItemPrice(const ItemData& item) {
    // The price is that of the next star: star 1 reads entry 2, and star 4 stays at entry 4, the
    // last.
    return RowOf(item).GiaNangCapValue.at(std::min(item.curStar + 1, kLastStar));
}

bool DataUtils::IsCanEvolve(const ItemData& item) {
    // False only for a Legendary item at the last star; a lower rarity at star 4 can still evolve.
    return item.curStar < kLastStar || item.Rarity() != eLevel::Legendary;
}

double DataUtils::GetSellPrice(const ItemData& item) {
    const GearRow& row = RowOf(item);
    // At least one piece is counted, so a crafted item without pieces keeps a price. For example,
    // with GiaKhiRaDo 10, no pieces, one further copy and a star entry of 30, a crafted item gives
    // 1 * 10 * 2 * 30 = 600.
    double value = std::max(item.pices, 1) * row.GiaKhiRaDo;
    if (item.isUnlock) value *= (item.quantity + 1.0) * row.SoManhYeuCauValue.at(item.curStar);
    // Rounds to float precision although the return type is double, so large prices can lose their
    // last digits.
    return static_cast<float>(value);
}

std::string DataUtils::GetItemInfo(const ItemData& item) {
    const auto at = [&item](const StarValues& values) { return values.at(item.curStar); };
    // Kind() throws when the type text names no kind.
    switch (item.Kind()) {
        case eType::HELMET: {
            const auto& row = RowOf<HelmetList>(item);
            return fmt::format("- Increase <color=green>{}%</color> def. \n- Bonus Exp: <color=green>{}%</color>",
                               at(row.DefValue), at(row.BonusExpValue));
        }
        case eType::GLOVES: {
            const auto& row = RowOf<GlovesList>(item);
            return fmt::format(
                "- Reduce <color=green>{}%</color> reload time.\n- Crit Rate: <color=green>+{}%</color>\n"
                "- Crit Damage: <color=green>+{}%</color>",
                at(row.GiamtimereloadValue), at(row.tangcritrateValue), at(row.TangcritdmgValue));
        }
        case eType::SHOES: {
            const auto& row = RowOf<ShoesList>(item);
            return fmt::format("- Move Speed: <color=green>+{}%</color>\n- Jump Height: <color=green>+{}%</color>",
                               at(row.TangSpeeDichuyenValue), at(row.TangDoCaoNhayValue));
        }
        case eType::ARMOR: {
            const auto& row = RowOf<ArmorList>(item);
            return fmt::format("- Increase <color=green>{}%</color> def.\n -Reduce: <color=green>{}</color> move speed",
                               at(row.DefValue), at(row.SpeedTruValue));
        }
        case eType::BAG: {
            const auto& row = RowOf<BagList>(item);
            std::string text = fmt::format("- Increase <color=green>{}%</color> of first aid dropped on the map",
                                           at(row.BonussoluongmauanduocValue));
            // The value is cut to a whole number before the test, so 0.8 counts as 0 and the
            // healing line is left out.
            if (const int healing = static_cast<int>(at(row.HealthRegenerationValue)); healing > 0) {
                text += fmt::format(
                    "\n- Heals <color=green>{}%</color> health in 1 second when the character's health is below 5% "
                    "(maximum 50%)",
                    healing);
            }
            return text;
        }
        // A weapon has no text here and falls through to the empty return.
        case eType::WEAPON: break;
    }
    return "";
}

std::string DataUtils::GetItemInfo(std::string_view tableKey, std::string_view kind) {
    const auto item = ItemOfTableKey(kind, tableKey);
    return item ? GetItemInfo(*item) : "";
}

// Call this after a change to what is worn or to a worn item's star, because the holders are
// copies. A kind no longer worn is reset to zero.
void DataUtils::CheckEquipWeapon() {
    itemWeapon = WornStats<ItemWeapon, WeaponList>(eType::WEAPON, &WeaponList::DmgValue, &WeaponList::ReloadSpeedValue,
                                                   &WeaponList::MagazineValue, &WeaponList::CritRateValue,
                                                   &WeaponList::CritDmgValue, &WeaponList::BulletSpeedValue,
                                                   &WeaponList::AtkRangeValue, &WeaponList::AtksecValue);
    itemArmor = WornStats<ItemArmor, ArmorList>(eType::ARMOR, &ArmorList::DefValue, &ArmorList::SpeedTruValue);
    itemHelmet = WornStats<ItemHelmet, HelmetList>(eType::HELMET, &HelmetList::DefValue, &HelmetList::BonusExpValue);
    itemGloves = WornStats<ItemGloves, GlovesList>(eType::GLOVES, &GlovesList::GiamtimereloadValue,
                                                   &GlovesList::tangcritrateValue, &GlovesList::TangcritdmgValue);
    itemBag = WornStats<ItemBag, BagList>(eType::BAG, &BagList::BonussoluongmauanduocValue,
                                          &BagList::HealthRegenerationValue);
    itemShoes = WornStats<ItemShoes, ShoesList>(eType::SHOES, &ShoesList::TangSpeeDichuyenValue,
                                                &ShoesList::TangDoCaoNhayValue);
    // Without a worn weapon, eWeaponLevel keeps its earlier value.
    if (const ItemRef weapon = WornItem(eType::WEAPON)) eWeaponLevel = weapon->Rarity();
}

}  // namespace zentrix

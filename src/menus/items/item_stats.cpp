/*
 * Turns an item into lines of icon, name and formatted value. A single table says which stats each
 * kind of item has, where each number is found and how it is written; StatLinesOf picks the rows
 * of the item's kind and hands each to the weapon or gear formatter. The style decides on signs,
 * cutting, colours and the preview of the next step. Adding a stat therefore means adding a table
 * row.
 */
#include "menus/items/item_stats.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>

#include "data/data_utils.h"

namespace zentrix {
namespace {

struct Stat {
    eType kind;
    // Reads the raw number. A plain function pointer lets rows of different data types share one
    // table.
    float (*column)(const ItemData&);
    const char* icon;
    const char* name;
    const char* sign;
    const char* unit;
    // Swaps the comparison with the worn weapon, for stats such as the firing interval.
    bool lessIsBetter = false;
    float times = 1;

    float ValueOf(const ItemData& item) const { return column(item) * times; }
};

// Each use makes an ordinary function for one column of one row type, which fits Stat::column. The
// item's star picks the value within the column.
template <class Row, StarValues Row::*column>
float Column(const ItemData& item) {
    return (DataUtils::RowOf<Row>(item).*column).at(item.curStar);
}

using enum eType;
// Order matters: lines appear in table order, and PanelHeroes takes the first weapon line as the
// damage. A kind may have at most kMostStatLines rows, since ShowItemInfo has no more to fill;
// weapons already use all six.
constexpr Stat kStats[] = {
    {WEAPON, Column<WeaponList, &WeaponList::DmgValue>, "menu/icons/stat_damage", "伤害", "", "", false, 10},
    {WEAPON, Column<WeaponList, &WeaponList::AtksecValue>, "menu/icons/stat_fire_rate", "射击间隔", "", "s", true},
    {WEAPON, Column<WeaponList, &WeaponList::CritRateValue>, "menu/icons/stat_crit_rate", "暴击率", "+", "%"},
    {WEAPON, Column<WeaponList, &WeaponList::CritDmgValue>, "menu/icons/stat_crit_damage", "暴击伤害", "+", "%"},
    {WEAPON, Column<WeaponList, &WeaponList::AtkRangeValue>, "menu/icons/stat_range", "射程", "", ""},
    {WEAPON, Column<WeaponList, &WeaponList::MagazineValue>, "menu/icons/stat_magazine", "弹匣", "", ""},
    {ARMOR, Column<ArmorList, &ArmorList::DefValue>, "menu/meta/shield", "防御", "+", "%"},
    {ARMOR, Column<ArmorList, &ArmorList::SpeedTruValue>, "menu/icons/stat_speed", "移动速度", "-", "%"},
    {HELMET, Column<HelmetList, &HelmetList::DefValue>, "menu/meta/shield", "防御", "", "%"},
    {GLOVES, Column<GlovesList, &GlovesList::GiamtimereloadValue>, "clock", "换弹时间", "-", "%"},
    {GLOVES, Column<GlovesList, &GlovesList::tangcritrateValue>, "menu/icons/stat_crit_rate", "暴击率", "", "%"},
    {GLOVES, Column<GlovesList, &GlovesList::TangcritdmgValue>, "menu/icons/stat_crit_damage", "暴击伤害", "", "%"},
    {BAG, Column<BagList, &BagList::BonussoluongmauanduocValue>, "health_pack", "急救", "+", "% HP"},
    {BAG, Column<BagList, &BagList::HealthRegenerationValue>, "menu/icons/stat_health", "恢复", "", "% HP"},
    {SHOES, Column<ShoesList, &ShoesList::TangSpeeDichuyenValue>, "menu/icons/stat_speed", "移动速度", "+", "%"},
    {SHOES, Column<ShoesList, &ShoesList::TangDoCaoNhayValue>, "arrow_up", "跳跃高度", "+", "%"},
};

// Cut to two decimals. The small addition keeps a float such as 0.35 from reading as 0.34.
float GetDoublevalue(float value) {
    // The float 0.35 times 100 is about 34.9999994, which floor alone would make 34; with 0.001
    // added it gives 35. A value of 0.356 is still cut to 0.35.
    return static_cast<float>(std::floor(value * 100.0 + 1e-3) / 100);
}

// The value at the next star, or at the first of the next rarity; none when it is the same.
std::optional<float> NextValue(const Stat& stat, ItemData item) {
    if (!item.isUnlock || !DataUtils::IsCanEvolve(item)) return std::nullopt;
    const float now = stat.ValueOf(item);
    // `item` is a copy, so stepping it on leaves the caller's item alone. The present value has to
    // be read before this line.
    if (++item.curStar > kLastStar) item = ItemData::Crafted(item.id, NextRarity(item.Rarity()));
    const float next = stat.ValueOf(item);
    return next == now ? std::nullopt : std::optional(next);
}

std::string WeaponValue(const Stat& stat, const ItemData& item, StatStyle style) {
    // The cut comes before the factor: a damage column of 1.239 becomes 1.23 and shows as 12.3,
    // while the other styles start from 12.39.
    const float value = style == StatStyle::hero ? GetDoublevalue(stat.column(item)) * stat.times : stat.ValueOf(item);
    const char* sign = style == StatStyle::plain ? "" : stat.sign;
    std::string now = sign + DataUtils::GetRealFloat(value) + stat.unit;
    if (style != StatStyle::selected) return now;

    const float worn = stat.ValueOf(*DataUtils::WornItem(WEAPON));
    // The better value should come first in the call. An interval of 0.2 against a worn 0.3 is
    // passed as (0.3, 0.2), just as a higher damage would be.
    const char* color =
        stat.lessIsBetter ? DataUtils::GetColorByItemData(worn, value) : DataUtils::GetColorByItemData(value, worn);
    std::string text = fmt::format("<color={}>{}</color>", color, now);
    if (const auto next = NextValue(stat, item)) {
        text += fmt::format("-><color={}>{}{}</color>", color, DataUtils::FormatNumber(*next), stat.unit);
    }
    return text;
}

// Unlike a weapon's, a gear value keeps its sign in the plain style too, and plain, popup and hero
// all read the same.
std::string GearValue(const Stat& stat, const ItemData& item, StatStyle style) {
    const std::string now = stat.sign + DataUtils::FormatNumber(stat.ValueOf(item));
    const auto next = style == StatStyle::selected ? NextValue(stat, item) : std::nullopt;
    if (!next) return now + stat.unit;
    // A bag's long unit is written once.
    return fmt::format("{}{}-><color=green>{}{}{}</color>", now, stat.kind == BAG ? "" : stat.unit, stat.sign,
                       DataUtils::FormatNumber(*next), stat.unit);
}

}  // namespace

// Gives an empty list for a kind that has no rows in the table.
std::vector<StatLine> StatLinesOf(const ItemData& item, StatStyle style) {
    std::vector<StatLine> lines;
    for (const Stat& stat : kStats) {
        if (stat.kind != item.Kind()) continue;
        lines.push_back({stat.icon, stat.name, (stat.kind == WEAPON ? WeaponValue : GearValue)(stat, item, style)});
    }
    return lines;
}

}  // namespace zentrix

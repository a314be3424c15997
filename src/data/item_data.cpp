/*
 * Translates item kinds and rarities to and from their text names, takes item ids apart, and
 * builds item records. The name arrays and the enums are tied by position alone: a name's index is
 * cast straight to the enum value, so both must keep the same order. Pile fills a record from the
 * tables, and Crafted starts from that same record.
 */
#include "data/item_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data_utils.h"

namespace zentrix {
namespace {

// An id begins with the first letter of its kind's name.
constexpr std::array<std::string_view, kKindCount> kKinds{"SHOES", "BAG", "GLOVES", "HELMET", "ARMOR", "WEAPON"};
constexpr std::array<std::string_view, kRarityCount> kRarities{"Normal", "Uncommon", "Rare", "Epic", "Legendary"};

template <class Enum, class Names, class Match>
std::optional<Enum> FindName(const Names& names, Match match) {
    const auto it = std::ranges::find_if(names, match);
    if (it == names.end()) return std::nullopt;
    return static_cast<Enum>(it - names.begin());
}

}  // namespace

std::string ToString(eType kind) {
    return std::string(kKinds.at(static_cast<std::size_t>(kind)));
}

std::string ToString(eLevel rarity) {
    return std::string(kRarities.at(static_cast<std::size_t>(rarity)));
}

std::optional<eType> ParseKind(std::string_view name) {
    return FindName<eType>(kKinds, [name](std::string_view kind) { return kind == name; });
}

std::optional<eLevel> ParseRarity(std::string_view name) {
    return FindName<eLevel>(kRarities, [name](std::string_view rarity) { return rarity == name; });
}

eLevel NextRarity(eLevel rarity) {
    return static_cast<eLevel>(std::min(static_cast<int>(rarity) + 1, kRarityCount - 1));
}

std::string ItemId(eType kind, int number) {
    return ToString(kind).front() + std::to_string(number);
}

std::optional<eType> KindOfId(std::string_view id) {
    // The six first letters differ, so at most one kind matches; an empty id matches none.
    return FindName<eType>(kKinds, [id](std::string_view kind) { return id.starts_with(kind.front()); });
}

int GroupIndexOfId(std::string_view id) {
    // Only two-character ids are accepted, so "A0" and "A10" both give -1.
    return id.size() == 2 && id[1] >= '1' && id[1] <= '9' ? id[1] - '1' : -1;
}

ItemData ItemData::Pile(std::string_view id, eLevel rarity) {
    ItemData item;
    item.id = id;
    item.level = ToString(rarity);
    // RowOf searches by id and level, so both must be set by now; it throws when no table has the
    // item.
    item.itemName = DataUtils::RowOf(item).NAME;
    item.type = ToString(KindOfId(id).value());
    return item;
}

ItemData ItemData::Crafted(std::string_view id, eLevel rarity) {
    ItemData item = Pile(id, rarity);
    item.isUnlock = true;
    return item;
}

std::string ItemData::Key() const {
    // Crafting, equipping or a new level changes the key; stars, pices and quantity do not.
    return fmt::format("{}_{}_{}_{}", id, level, isUnlock ? "True" : "False", isEquipped ? "True" : "False");
}

}  // namespace zentrix

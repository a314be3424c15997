#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zentrix {

// The numbers of these two are stored, in the gift calendar.
enum class eType { SHOES, BAG, GLOVES, HELMET, ARMOR, WEAPON };
enum class eLevel { Normal, Uncommon, Rare, Epic, Legendary };

constexpr int kKindCount = 6;
constexpr int kRarityCount = 5;
constexpr int kLastStar = 4;
constexpr int kModelCount = 6;  // of each kind that chance can give; the seventh weapon never is

std::string ToString(eType kind);
std::string ToString(eLevel rarity);
std::optional<eType> ParseKind(std::string_view name);
std::optional<eLevel> ParseRarity(std::string_view name);
eLevel NextRarity(eLevel rarity);  // Legendary stays Legendary

std::string ItemId(eType kind, int number);          // ARMOR, 3 gives "A3"
std::optional<eType> KindOfId(std::string_view id);  // by the first letter; none for a hero
int GroupIndexOfId(std::string_view id);             // "A3" gives 2; -1 without a number

// One owned item, or one pile of pieces of an item that is still to be crafted.
struct ItemData {
    std::string id;
    std::string type;   // name of an eType
    std::string level;  // name of an eLevel
    int pices = 0;
    bool isUnlock = false;  // crafted; otherwise a pile
    int curStar = 0;
    int quantity = 0;  // further copies stacked on this one
    std::string itemName;
    bool isEquipped = false;

    // An empty pile, and an unworn item at star 0, named from the tables.
    static ItemData Pile(std::string_view id, eLevel rarity);
    static ItemData Crafted(std::string_view id, eLevel rarity);

    eType Kind() const { return ParseKind(type).value(); }
    eLevel Rarity() const { return ParseRarity(level).value_or(eLevel::Normal); }
    std::string Key() const;  // in the inventory: "W1_Normal_True_True"
};

using ItemRef = std::shared_ptr<ItemData>;

// What the worn item of each kind gives in battle; all zero for a kind that is not worn.
struct ItemWeapon {
    int weponIndex = 0;
    float DmgValue = 0, ReloadSpeedValue = 0, MagazineValue = 0, CritRateValue = 0, CritDmgValue = 0;
    float BulletSpeedValue = 0, AtkRangeValue = 0, AtksecValue = 0;
};
struct ItemArmor {
    int armorIndex = 0;
    float defIncrease = 0, speedReduce = 0;
};
struct ItemHelmet {
    int helIndex = 0;
    float defIncrease = 0, bonusExp = 0;
};
struct ItemGloves {
    int gloveIndex = 0;
    float reloadTimeReduce = 0, critRateIncrease = 0, critDamageIncrease = 0;
};
struct ItemBag {
    int bagIndex = 0;
    float totalAidDrop = 0, HealthRegeneration = 0;
};
struct ItemShoes {
    int shoeIndex = 0;
    float moveSpeedIncrease = 0, jumpHeight = 0;
};

}  // namespace zentrix

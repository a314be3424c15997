/*
 * Turns numbers into the texts the screens show and maps rarities and item names to colours,
 * frames and icons. The icon lookup reads a table that InitSpriteData has to fill first; the other
 * functions depend on their arguments alone.
 */
#include <fmt/core.h>

#include <cmath>

#include "data/data_utils.h"
#include "engine/core/assets.h"

namespace zentrix {

std::string DataUtils::FormatAmount(double amount) {
    const long long whole = std::llround(amount);
    std::string digits = std::to_string(std::abs(whole));
    // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and
    // then 1,234,567. The sign is left out until the end, or -123 would turn into -,123.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
    return whole < 0 ? "-" + digits : digits;
}

// Seven digits hide the error of a float that has been multiplied.
std::string DataUtils::FormatNumber(float value) {
    return fmt::format("{:.7g}", value);
}

std::string DataUtils::GetRealFloat(float value) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{}", std::round(value * 100.0) / 100 + 0.0);
}

std::string DataUtils::DisplayRichText(double /*from*/, double to) {
    return fmt::format("<color=green>{:.15g}</color>", to);
}

const char* DataUtils::GetColorByItemData(float value, float other) {
    if (value == other) return "white";
    return value > other ? "green" : "red";
}

const char* DataUtils::GetColorByItem(eLevel rarity) {
    // Indexed by the numeric value of eLevel, so the order must match it; at() throws for a value
    // outside the five.
    constexpr std::array kColors{"#8ea5b1", "#81da2c", "#61c3fa", "#b48eff", "#f7c300"};
    return kColors.at(static_cast<std::size_t>(rarity));
}

std::string DataUtils::GetSpriteByType(eLevel rarity) {
    constexpr std::array kFrames{"ui/kit/frame_normal", "ui/kit/frame_uncommon", "ui/kit/frame_rare",
                                 "ui/kit/frame_epic", "ui/kit/frame_legendary"};
    return kFrames.at(static_cast<std::size_t>(rarity));
}

void DataUtils::InitSpriteData(const ItemSpriteData& allSpriteData) {
    dicSpriteData.clear();
    for (const ItemSprite& icon : allSpriteData.spriteDatas) dicSpriteData.emplace(icon.itemName, icon.sprItem);
}

const std::string& DataUtils::GetSpriteByName(std::string_view name) {
    // The search goes from the full name to the part after the last dash: "M-W3", then "W3".
    // Without a dash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    auto icon = name.find("M-") != std::string_view::npos ? dicSpriteData.find(name) : dicSpriteData.end();
    // Pieces without an icon of their own show their item's.
    if (icon == dicSpriteData.end()) icon = dicSpriteData.find(name.substr(name.rfind('-') + 1));
    if (icon == dicSpriteData.end()) throw ContentError(fmt::format("JsonData/item_icons.json lacks {}", name));
    return icon->second;
}

}  // namespace zentrix

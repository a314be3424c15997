#pragma once

#include <array>
#include <string_view>

#include "data/data_utils.h"

namespace zentrix {

// What a shop tile sells. Packs cost gems; the game takes no money, so gem products cost nothing.
struct Product {
    std::string_view id, title, price, picture;
    int gemCost = 0;
    int gems = 0, coins = 0, healthPacks = 0, heroPieces = 0;

    bool IsPack() const { return gemCost > 0; }
};

inline constexpr std::array<Product, 9> kProducts{{
    {DataUtils::P_CHEAP_PACK, "初级礼包", "10", "menu/shop/pack_1", 10, 0, 3000, 10, 0},
    {DataUtils::P_BEST_CHOICE, "高级礼包", "30", "menu/shop/pack_2", 30, 0, 9000, 25, 5},
    {DataUtils::P_PROFESSIONAL_PACK, "豪华礼包", "50", "menu/shop/pack_3", 50, 0, 20000, 45, 15},
    {DataUtils::P_25GEM_PACK, "购买25个宝石", "$0.99", "menu/shop/gems_1", 0, 25},
    {DataUtils::P_220GEM_PACK, "购买220个宝石", "$2.99", "menu/shop/gems_2", 0, 220},
    {DataUtils::P_600GEM_PACK, "购买600个宝石", "$4.99", "menu/shop/gems_3", 0, 600},
    {DataUtils::P_1750GEM_PACK, "购买1750个宝石", "$7.99", "menu/shop/gems_4", 0, 1750},
    {DataUtils::P_4000GEM_PACK, "购买4000个宝石", "$9.99", "menu/shop/gems_5", 0, 4000},
    {DataUtils::P_12500GEM_PACK, "购买12500个宝石", "$19.99", "menu/shop/gems_6", 0, 12500},
}};

// Sold outside the shop.
inline constexpr Product kStarterPack{
    .id = DataUtils::P_STARTER_PACK, .price = "$1.99", .coins = 3000, .healthPacks = 5};
inline constexpr std::string_view kStarterWeapon = "W7";
inline constexpr Product kDonation{.id = DataUtils::P_DONATE, .price = "$0.99"};

// What a watched video pays.
inline constexpr int kVideoCoins = 200, kVideoGems = 25, kGemVideosADay = 10;

}  // namespace zentrix

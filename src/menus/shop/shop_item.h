#pragma once

#include "menus/shop/products.h"
#include "widgets/widgets.h"

namespace zentrix {

// One product's tile. A pack opens its contents first; gems are granted at once.
class ShopItem : public Component {
public:
    // In the order of kProducts.
    enum class PACK_NAME {
        CHEAP_PACK,
        BEST_CHOICE,
        PROFESSIONAL_PACK,
        P_25GEM_PACK,
        P_220GEM_PACK,
        P_600GEM_PACK,
        P_1750GEM_PACK,
        P_4000GEM_PACK,
        P_12500GEM_PACK
    };

    PACK_NAME packName{};
    Text* txtPrice = nullptr;
    DataUtils::ITEM_SHOP_TYPE shopType{};
    Button* btnInfo = nullptr;  // Packs have none.

    const Product& Goods() const { return kProducts.at(static_cast<std::size_t>(packName)); }
    void ProcessBuyPackage() const;
    void ProcessBuyGem() const;

    void OnCreate() override;
};

}  // namespace zentrix

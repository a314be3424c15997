#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace zentrix {

// Grants the products. The first one made lives until the game quits.
class GameIAPManager : public Component {
public:
    static inline Handle<GameIAPManager> Instance;

    // Empty for an unknown id.
    static std::string_view GetPriceByID(std::string_view id);
    void BuyProduct(std::string_view id) { PurchaserManagerCallback(id, true); }
    void PurchaserManagerCallback(std::string_view id, bool state);

    void OnCreate() override;
};

}  // namespace zentrix

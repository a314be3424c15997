#pragma once

#include <string>

#include "engine/core/component.h"

namespace zentrix {

// Says what a picture on a pack's tile stands for.
class ItemPack : public Component {
public:
    enum class PACK_TYPE { COIN, GEM, PLAYER, SHOES, BAG, GLOVES, HELMET, ARMOR, WEAPON, HPPACK };

    ItemPack(PACK_TYPE type, std::string_view id, int quantity) : pType(type), itemPackID(id), quantiti(quantity) {}

    PACK_TYPE pType;
    std::string itemPackID;
    int quantiti;
};

}  // namespace zentrix

#pragma once

#include <array>

#include "data/tables.h"
#include "engine/core/component.h"

namespace zentrix {

class Image;
class Text;

// The panel of the boss being fought. Its health is a stack of coloured layers, emptied from layer 0 on.
class HealthBarBoss : public Component {
public:
    enum Kind { kMiniBoss, kBoss };
    static constexpr int kMostLayers = 10;

    // Names and portraits, by Kind.
    const InfoBossAndMiniBoss& InfoOf(int chapter) const;

    // Colours and fills so many layers, and shows their number.
    void ResetLayers(int count);
    void DisplayLayerCount(int count);
    void DisplayBegin(int chapter, int kind);
    void DisplayHealthFill(float health, float maxHealth, int layer);
    void DisableHealthBar() { SetActive(false); }

    Image* icons = nullptr;
    std::array<Image*, kMostLayers> healthFill{};
    Text* nameBossText = nullptr;
    Text* healthbossText = nullptr;
};

}  // namespace zentrix

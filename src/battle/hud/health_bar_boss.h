#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace zentrix {

class Image;
class Text;

// The two bosses of a chapter, by HealthBarBoss::Kind.
struct InfoBossAndMiniBoss {
    std::array<std::string, 2> names, icons;
};

// The panel of the boss being fought. Its health is a stack of coloured layers, emptied from layer 0 on.
class HealthBarBoss : public Component {
public:
    enum Kind { kMiniBoss, kBoss };
    static constexpr int kMostLayers = 10;

    // Reads the bosses' names and portraits.
    HealthBarBoss();

    const InfoBossAndMiniBoss& InfoOf(int chapter) const { return infos_.at(chapter); }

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

private:
    std::vector<InfoBossAndMiniBoss> infos_;
};

}  // namespace zentrix

/*
 * Draws the boss's health as a stack of bars. ResetLayers colours and fills the stack,
 * DisplayHealthFill then sets the fill of the one layer it is given, and the counter takes that
 * layer's colour.
 */
#include "battle/hud/health_bar_boss.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zentrix {
namespace {

constexpr Color colorPink{1, 0.3882353f, 0.3882353f};
constexpr Color colorOrange{1, 0.5137255f, 0.2196079f};
constexpr Color colorPurlple{0.682353f, 0.372549f, 1};
constexpr Color colorRed{0.8705883f, 0.172549f, 0.2039216f};
// In turn, but the last layer is red.
constexpr std::array kLayerColors{colorPink, colorOrange, colorPurlple};

}  // namespace

const InfoBossAndMiniBoss& HealthBarBoss::InfoOf(int chapter) const {
    return DataController::instance->allBossInfo.infos.at(chapter);
}

void HealthBarBoss::ResetLayers(int count) {
    for (int layer = 0; layer < kMostLayers; ++layer) {
        // With a count of 5 the colours run pink, orange, purple, pink, red, and layers 5 to 9 are
        // left empty.
        healthFill[layer]->color = layer == count - 1 ? colorRed : kLayerColors[layer % kLayerColors.size()];
        healthFill[layer]->fillAmount = layer < count ? 1 : 0;
    }
    healthbossText->color = healthFill[0]->color;
    DisplayLayerCount(count);
}

void HealthBarBoss::DisplayLayerCount(int count) {
    healthbossText->SetText(fmt::format("X{}", count));
}

void HealthBarBoss::DisplayBegin(int chapter, int kind) {
    icons->SetSprite(InfoOf(chapter).icons.at(kind));
    nameBossText->SetText(InfoOf(chapter).names.at(kind));
    SetActive(true);
}

void HealthBarBoss::DisplayHealthFill(float health, float maxHealth, int layer) {
    Image& fill = *healthFill.at(layer);
    // A health of 50 out of 200 fills a quarter, and a health below zero gives an empty bar.
    // maxHealth has to be above zero.
    fill.fillAmount = Clamp01(health / maxHealth);
    healthbossText->color = fill.color;
}

}  // namespace zentrix

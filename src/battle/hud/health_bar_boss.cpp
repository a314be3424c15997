#include "battle/hud/health_bar_boss.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zentrix {
namespace {

// Pink, orange and purple in turn; the last layer is red.
constexpr std::array kLayerColors{Color::Hex(0xff6fb0), Color::Hex(0xffa41f), Color::Hex(0xa874ff)};
constexpr Color kLastLayerColor = Color::Hex(0xff3347);

}  // namespace

const InfoBossAndMiniBoss& HealthBarBoss::InfoOf(int chapter) const {
    return DataController::instance->allBossInfo.infos.at(chapter);
}

void HealthBarBoss::ResetLayers(int count) {
    for (int layer = 0; layer < kMostLayers; ++layer) {
        healthFill[layer]->color = layer == count - 1 ? kLastLayerColor : kLayerColors[layer % kLayerColors.size()];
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
    fill.fillAmount = Clamp01(health / maxHealth);
    healthbossText->color = fill.color;
}

}  // namespace zentrix

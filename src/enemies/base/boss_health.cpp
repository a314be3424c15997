/*
 * Keeps a boss's health as equal layers and mirrors each change on the bar. The layers have to be
 * calculated before the bar is announced or lowered.
 */
#include "enemies/base/boss_health.h"

#include "battle/game_controller.h"
#include "battle/hud/health_bar_boss.h"
#include "battle/hud/ui_panel.h"
#include "data/data_param.h"
#include "engine/core/scene_object.h"

namespace zentrix {
namespace {

HealthBarBoss& BossBar() {
    return *GameController::instance->uiPanel->healthBarBoss;
}

}  // namespace

void BossHealth::CalculateBenginHealthBoss(float health, int layers) {
    layerCount_ = numberCountLayerHelthBarBoss_ = layers;
    indexHealthFill_ = 0;
    healthFill_ = currenthealthfill_ = health / static_cast<float>(layers);
}

void BossHealth::Announce(bool isBoss) const {
    GameController::instance->uiPanel->warning->SetActive(true);
    BossBar().ResetLayers(layerCount_);
    BossBar().DisplayBegin(DataParam::indexStage, isBoss ? 1 : 0);
}

void BossHealth::Lower(float damage) {
    currenthealthfill_ -= damage;
    BossBar().DisplayHealthFill(currenthealthfill_, healthFill_, indexHealthFill_);
    // With layers of 100 and 30 left, a hit of 50 leaves -20, and the next layer starts at 80.
    // Once the count is 0, further hits only redraw the fill.
    if (currenthealthfill_ > 0 || numberCountLayerHelthBarBoss_ == 0) return;
    BossBar().DisplayLayerCount(--numberCountLayerHelthBarBoss_);
    // The last layer has no successor to refill from.
    if (indexHealthFill_ == layerCount_ - 1) return;
    currenthealthfill_ += healthFill_;
    BossBar().DisplayHealthFill(currenthealthfill_, healthFill_, ++indexHealthFill_);
}

void BossHealth::Hide() const {
    BossBar().DisableHealthBar();
}

}  // namespace zentrix

/*
 * Keeps the battle's screen up to date during play. Begin sets it up from the current map and
 * hero, so both must be loaded by then. Afterwards the other methods refresh the minimap, the
 * waits on the buttons and the number of health packs.
 */
#include "battle/hud/ui_panel.h"

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/map/map_controller.h"
#include "battle/settings/popup_setting.h"
#include "battle/sound/sound_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"

namespace zentrix {
namespace {

void Fill(Image* shade, Image* ring, float current, float max) {
    // A wait of 3 out of 12 covers a quarter; a max of 0 gives an empty shade instead of a
    // division by zero.
    shade->fillAmount = ring->fillAmount = max > 0 ? current / max : 0;
}

}  // namespace

void UIPanel::Begin() {
    const GameController& game = *GameController::instance;
    const MapController& map = *game.currentMap;
    slideMiniMap->SetValue(0);
    if (map.haveBoss || map.haveMiniBoss) {
        // A map with both flags shows the mini boss.
        const int kind = map.haveMiniBoss ? HealthBarBoss::kMiniBoss : HealthBarBoss::kBoss;
        haveBossInMiniMap->SetSprite(healthBarBoss->InfoOf(DataParam::indexStage).icons.at(kind));
        haveBossInMiniMap->SetActive(true);
    }
    DisplayBtnHealth(true, DataUtils::HPPack());

    const int level = DataUtils::heroInfo->level;
    Log::Error("hero level : {}", level);
    iconSkill->SetSprite(fmt::format("battle/hud/skill_{}", game.currentChar));
    lockSkillObj->SetActive(level <= 0);
    effectBtnSkill->SetActive(level > 0);
    if (level > 0) Log::Error("wtf display bntn skill");

    for (Image* portrait : {iconChar, heroInMiniMap})
        portrait->SetSprite(fmt::format("battle/hud/portrait_{}", game.currentChar));
}

void UIPanel::CalculateMiniMap() {
    // Once full the minimap stays full, even when the hero walks back; before that his portrait
    // moves both ways.
    if (slideMiniMap->Value() >= 1) return;
    const MapController& map = *GameController::instance->currentMap;
    // From a start at x = 5, a hero at 35 on a map 120 long is at 0.25.
    const float walked = PlayerController::instance->GetTranformXPlayer() - map.pointBeginPlayer->Position().x;
    slideMiniMap->SetValue(walked / map.distanceMap);
}

void UIPanel::FillGrenade(float current, float max) {
    Fill(grenadeFillAmout, fillbouderGrenade, current, max);
}

void UIPanel::FillSkill(float current, float max) {
    if (lockSkillObj->IsActiveSelf()) return;
    Fill(skillFillAmount, fillbouderSKill, current, max);
    // The wait has run out, so the button shows its effect again.
    if (current <= 0) effectBtnSkill->SetActive(true);
}

void UIPanel::DisplayBtnHealth(bool disable, int total) {
    numberHealthPack->SetText(std::to_string(total));
    btnHealth->tint = disable ? Button::kGreyed : palette::kWhite;
}

void UIPanel::BtnBack() {
    PopupSetting::Instance->ShowPanelSetting();
    PlaySound(soundGame::soundbtnclick);
}

void UIPanel::HackGun(int index) {
    PlayerController::instance->SetGun(index);
}

}  // namespace zentrix

/*
 * Ties the Animator's named events to sounds, to hiding an object and to the offer of new
 * equipment, and gives that offer's buttons their actions.
 */
#include "battle/hud/hud_events.h"

#include "battle/game_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/sound/sound_controller.h"
#include "engine/animation/animator.h"

namespace zentrix {

void PlaysOnce::OnCreate() {
    // The Animator has to be on the object before this runs, since it is used at once.
    Object().Get<Animator>()->event.Connect(*this, [this](const AnimationEvent& event) {
        if (event.name == "EventEnd") EventEnd();
    });
}

void GameOverPanel::OnCreate() {
    Object().Get<Animator>()->event.Connect(*this, [this](const AnimationEvent& event) {
        if (event.name == "EventDisplayStar") EventDisplayStar(event.argument);
        if (event.name == "ShowAds") ShowAds();
    });
}

void GameOverPanel::EventDisplayStar(int i) {
    constexpr std::array kSounds{soundGame::soundstar1, soundGame::soundstar2, soundGame::soundstar3};
    // Arguments 0, 1 and 2 pick a sound; any other plays nothing.
    if (i >= 0 && i < std::ssize(kSounds)) PlaySound(kSounds[i]);
}

void GameOverPanel::ShowAds() {
    GameController::instance->uiPanel->DisplayRewardEquipPanel();
}

void GameOverPanel::Equip() {
    PlaySound(soundGame::soundbtnclick);
    GameController::instance->Equip();
}

void GameOverPanel::Exit() {
    PlaySound(soundGame::soundbtnclick);
    GameController::instance->uiPanel->rewardItemEquip->SetActive(false);
}

}  // namespace zentrix

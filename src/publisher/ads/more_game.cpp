/*
 * Asks ZelboSdk whether the page exists twice, at creation to show or hide the button and again at
 * each click before opening it.
 */
#include "publisher/ads/more_game.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "publisher/kit/zelbo_sdk.h"

namespace zentrix {

void MoreGame::OnCreate() {
    SetActive(ZelboSdk::Instance().HasMoreGame());
}

void MoreGame::OnFirstActivation() {
    Object().Get<Button>()->onClick.Connect(*this, [] {
        if (ZelboSdk::Instance().HasMoreGame()) ZelboSdk::Instance().OpenMoreGame();
    });
}

}  // namespace zentrix

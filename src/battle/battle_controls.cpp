/*
 * Turns sticks, buttons and keys into orders for the hero. Shots, jumps, grenades and skills pass
 * through HeroObeys, which refuses them outside play and during a stun. Stick movement has no such
 * test of its own, because Play runs it after its stun check. A press of the jump button is kept
 * in jumpAsked_ until ReadKeys takes it.
 */
#include <utility>

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/sound/sound_controller.h"
#include "data/data_utils.h"
#include "engine/platform/input.h"
#include "engine/ui/joystick.h"

namespace zentrix {
namespace {

// Shares of a stick's radius.
constexpr float kMoveThreshold = 0.2f;
constexpr float kAimThreshold = 0.9f;

PlayerController& Hero() {
    return *PlayerController::instance;
}

Vec2 AxesOf(const Joystick& stick) {
    return {stick.Horizontal(), stick.Vertical()};
}

}  // namespace

void GameController::ReadKeys() {
    if (Input::Held(Key::S)) TryShot();
    // The request is cleared before HeroObeys is asked, so a press made during a stun is dropped
    // and does not fire when the stun ends.
    if ((std::exchange(jumpAsked_, false) || Input::Held(Key::Space)) && HeroObeys()) Hero().TryJump();
    if (Input::Pressed(Key::D)) {
        BtnGrenade();
    } else if (Input::Pressed(Key::C)) {
        TryUseSkill();
    }
}

std::optional<Vec2> GameController::MoveAxis() const {
    if (!joystickMove->IsTouched() || joystickMove->Distance() < kMoveThreshold) return std::nullopt;
    return AxesOf(*joystickMove);
}

void GameController::JoystickMovement() {
    if (const auto axis = MoveAxis()) {
        Hero().OnMove(*axis, !joystickShot->IsTouched());
    } else if (!joystickMove->IsTouched()) {
        // A finger resting at 0.1 of the radius gets neither OnMove nor StopMove; the stop comes
        // with letting go.
        Hero().StopMove();
    }
}

void GameController::JoystickShooting() {
    PlayerController& hero = Hero();
    const bool touched = joystickShot->IsTouched();
    if (touched) {
        isShoot_ = true;
        TryShot();
    } else if (!Input::Held(Key::S)) {
        hero.DisableLaser();
        hero.EndShot();
        // The stick alone sets isShoot_, so S makes no such sound, and letting go of the stick
        // while S is held puts the sound off until S is up.
        if (std::exchange(isShoot_, false)) PlaySound(soundGame::soundbulletdrop);
    }

    if (!autoTarget.empty()) {
        hero.SelectTarget();
    } else if (!touched) {
        hero.SelectNonTarget(hero.Facing());
    } else if (joystickShot->Distance() >= kAimThreshold) {
        // A stick tilted to 0.5 still asks for shots but leaves the aim as it was; from 0.9 on it
        // also steers.
        hero.SetFlipX(joystickShot->Horizontal() < 0);
        hero.SelectNonTarget(AxesOf(*joystickShot));
    }
}

// The buttons stay on screen for a moment after the battle has ended.
bool GameController::HeroObeys() const {
    return gameState == GameState::play && !Hero().stun;
}

void GameController::TryShot() {
    if (!HeroObeys()) return;
    if (Hero().isMeleeAttack) {
        Hero().MeleeAttack();
    } else {
        Hero().ShootDown();
    }
}

// The button is read before the physics step and the keys after it. A jump begun before the step would rise one
// frame longer, so the button's jump waits for the keys.
void GameController::TryJump() {
    jumpAsked_ = true;
}

void GameController::BtnGrenade() {
    if (HeroObeys()) Hero().TryGrenade();
}

void GameController::TryUseSkill() {
    if (HeroObeys()) Hero().USESKILL();
}

void GameController::OfferHealthPack() {
    // The first offer moves the state on, so a repeated call does nothing. With no pack in stock
    // the state stays as it is and a later call can still offer.
    if (DataUtils::HPPack() <= 0 || usingHealthPack != HealthPack::notOffered) return;
    usingHealthPack = HealthPack::offered;
    uiPanel->DisplayBtnHealth(false, DataUtils::HPPack());
}

void GameController::HealthBtn() {
    if (win || gameState != GameState::play || usingHealthPack != HealthPack::offered || DataUtils::HPPack() <= 0)
        return;
    DataUtils::AddHPPack(-1);
    usingHealthPack = HealthPack::used;
    Hero().AddHealth(Hero().maxHealth);
    uiPanel->DisplayBtnHealth(true, DataUtils::HPPack());
}

}  // namespace zentrix

#pragma once

#include <array>
#include <optional>

#include "playtest/bot/newcomer.h"
#include "playtest/bot/pilot.h"
#include "playtest/driver.h"

namespace zentrix {

class AutoTarget;

enum class Policy {
    play,           // fights, dodges and goes for the missions
    playToTheLast,  // and spends a health pack and a revive rather than lose
    idle,           // walks on and never attacks
    taps,           // as playToTheLast, but taps the jump button as a new player does
    newcomer,       // runs right and shoots without let-up, jumps late and only where the ground asks for it
};

constexpr bool FightsToTheLast(Policy policy) {
    return policy == Policy::playToTheLast || policy == Policy::taps;
}
// The defeat panel's offer is hard to miss; the health pack's button, with both thumbs busy, is not.
constexpr bool TakesTheRevive(Policy policy) {
    return FightsToTheLast(policy) || policy == Policy::newcomer;
}

// Plays the running battle through the keyboard. It reads what a player can see and changes nothing itself.
class Bot {
public:
    Bot(Driver& driver, Policy policy, std::uint64_t seed);

    // Sets the keys for the next frame.
    void Act();
    void ReleaseKeys();

private:
    // The way in which the missions want the current target killed.
    enum class Finish { shot, melee, grenade };

    void TrackTarget();
    Finish WantedFinish() const;
    void ChoosePlace();
    std::optional<Vec2> WantedPickup() const;
    Vec2 WayOn() const;
    void Move();
    void Attack();
    void Heal();
    void Hold(Key key, bool down);
    void TapJump(bool press);

    Driver& driver_;
    Policy policy_;
    RandomStream random_;
    std::optional<Pilot> pilot_;
    std::optional<Newcomer> newcomer_;
    std::array<bool, kKeyNames.size()> held_{};

    Handle<AutoTarget> target_;
    float targetHealth_ = 0;
    float secondsOnTarget_ = 0;
    float secondsWithoutEffect_ = 0;
    float standOff_ = 1;  // a share of the comfortable distance
    float secondsOnPickups_ = 0;
    int frame_ = 0;
    int tapFramesLeft_ = 0;
    Vec2 tapPoint_;
};

}  // namespace zentrix

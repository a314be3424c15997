#pragma once

#include <utility>

#include "enemies/behaviours/grenadier_gunner.h"

namespace zentrix {

// The chemist: one or two flasks, then three shots.
class EnemyN3Controller : public GrenadierGunner {
public:
    EnemyN3Controller()
        : GrenadierGunner(EnemyType::enemyn3, soundGame::soundEN3die,
                          {.grenades = {1, 2}, .shots = {3, 3}, .pace = 0.5f}) {}

    void Init() override {
        GrenadierGunner::Init();
        previousState = EnemyState::attack;
        isAttacking_ = false;
    }

private:
    void OnEvent(const Playback& entry, const AnimationEvent& event) override {
        if (entry.animation == aec.attack2 && std::exchange(isAttacking_, true)) return;
        GrenadierGunner::OnEvent(entry, event);
    }

    // A fall cuts the shot's animation short, so standing up ends it too.
    void OnComplete(const Playback& entry) override {
        if (entry.animation == aec.attack2 || entry.animation == aec.standup) isAttacking_ = false;
        GrenadierGunner::OnComplete(entry);
    }

    bool isAttacking_ = false;  // this animation has fired its one shot
};

}  // namespace zentrix

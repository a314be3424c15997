#pragma once

#include "enemies/behaviours/patrolling_gunner.h"

namespace zentrix {

// A patrolling gunner whose bursts are by turns grenades (the first attack) and aimed shots (the second).
class GrenadierGunner : public PatrollingGunner {
public:
    void Init() override;

protected:
    struct BurstLength {
        int least, most;
    };
    struct Style {
        BurstLength grenades, shots;
        bool opensWithGrenades = true;
        float EnemyBase::*shotDamage = &EnemyBase::damage1;
        float pace = 1;
    };

    GrenadierGunner(EnemyType type, soundGame deathSound, Style style)
        : PatrollingGunner(type, deathSound, style.pace), style_(style) {}

    void Fight(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;

private:
    void BeginBurst(bool grenades);

    Style style_;
    bool isGrenadeStage_ = false;
};

}  // namespace zentrix

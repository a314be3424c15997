#pragma once

#include "enemies/base/enemy_base.h"

namespace zentrix {

// Stands and fights. With `canmove` it walks for a while between its bursts: to the left first, then back.
class PatrollingGunner : public EnemyBase {
public:
    void Init() override;
    void Active() override;

protected:
    // `pace` is the share of its speed at which it walks.
    PatrollingGunner(EnemyType type, soundGame deathSound, float pace = 1);

    void Act(float deltaTime) override;
    // The step of the attack state.
    virtual void Fight(float deltaTime) = 0;
    // Takes up the aiming pose after a walk.
    virtual void RaiseGun();

    void PlanBurst(int least, int most);
    // A fall can cut an attack short after it has counted, so the count may pass the plan.
    bool IsBurstOver() const { return combo >= randomCombo; }
    // Turns about and walks.
    void SetOff();
    // A shot from the first muzzle at the aim marker, if it is in view.
    void Shoot(ObjectPoolerHaveScript* pool, float damage) const;

    bool checksGround = true;

private:
    void Walk(float deltaTime);

    float pace_;
    float speedMove_ = 0;
    float timedelayChangePos_ = 0;
};

}  // namespace zentrix

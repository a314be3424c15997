#pragma once

#include "enemies/behaviours/rocket_flyer.h"

namespace zentrix {

// The forest's gunship: a rocket flyer with two launchers.
class MiniBoss1 : public RocketFlyer {
public:
    MiniBoss1() : RocketFlyer(EnemyType::miniboss1) {}

    void ReadFields(Fields& fields) override;
    void TakeDamage(float damage, bool crit = false, bool iamGunboss = false, bool takedamagebyrocket = false) override;
    void Dead() override;

private:
    void OnArrival() override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void ShootRocket();
    Task delayExplo();

    SceneObject* gunRotation1_ = nullptr;
    SceneObject* effectsmoke_ = nullptr;  // shown from half health on
};

}  // namespace zentrix

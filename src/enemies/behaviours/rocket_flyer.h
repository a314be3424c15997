#pragma once

#include "enemies/base/enemy_base.h"

namespace zentrix {

// Flies between the camera's flight points, and attacks two or three times from each.
class RocketFlyer : public EnemyBase {
public:
    void ReadFields(Fields& fields) override;
    void Init() override;
    void Active() override;

protected:
    using EnemyBase::EnemyBase;

    void Act(float deltaTime) override;
    // The end of the first attack counts it, and may end the stay.
    void OnComplete(const Playback& entry) override;
    virtual void OnArrival() {}
    // A homing rocket from the first muzzle, if it is in view.
    void FireTrooperRocket();

    SceneObject* gunRotation = nullptr;  // rockets leave along its up axis

private:
    void ChoosePoint();
    void PlanBurst();

    int currentPos_ = 0;
};

}  // namespace zentrix

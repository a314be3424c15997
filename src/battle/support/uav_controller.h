#pragma once

#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/component.h"

namespace zentrix {

// The first hero's skill: a drone that hovers at the shoulder and fires at the nearest enemy until its time is up.
class UAVController : public Component {
public:
    enum class STAGE { Begin, Normal, Die };

    float damageBullet = 0;
    STAGE stage = STAGE::Begin;

    void ReadFields(Fields& fields) override;
    void OnFirstActivation() override;
    void OnFixedStep(float deltaTime) override;
    void OnFrame(float deltaTime) override;

    void CallMe();

private:
    void Aim(float deltaTime);

    SkeletonAnimation* sk_ = nullptr;
    AnimationRef attack_, fly_, die_;
    std::string strboneBarrelGun_;
    Bone boneBarrelGun_;
    float maxTimeLive_ = 0, maxTimeShoot_ = 0;

    float timeLive_ = 0, timeShoot_ = 0;
    Vec2 target_;
};

}  // namespace zentrix

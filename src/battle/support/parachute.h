#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/layer.h"
#include "engine/core/signal.h"

namespace zentrix {

class Rigidbody;

// The picture of the hero or the companion on the way down from the plane, with the probe that finds the ground.
class Parachute : public Component {
public:
    // The landing has played, and the picture has hidden itself.
    Signal<> landed;

    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    void JumpFrom(Vec2 plane);
    // Answers for its wearer after the landing, too.
    bool ProbeGround() const;
    void TouchDown();

private:
    SkeletonAnimation* picture_ = nullptr;
    Rigidbody* rid_ = nullptr;
    SceneObject* poitRayGround_ = nullptr;
    float radius_ = 0;
    AnimationRef landing_;
    bool touchedDown_ = false;
};

}  // namespace zentrix

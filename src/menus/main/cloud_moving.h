#pragma once

#include "engine/core/scene_object.h"

namespace zentrix {

// Drifts from where the scene placed it to an end point, again and again.
class CloudMoving : public Component {
public:
    CloudMoving(Vec2 end, float unitsASecond) : vDesEnd_(end), speed_(unitsASecond) {}

    void OnFirstActivation() override { vStart_ = Object().localPosition; }

    void OnFrame(float deltaTime) override {
        Vec2& position = Object().localPosition;
        if (Distance(position, vDesEnd_) < 0.1f) position = vStart_;
        position = MoveTowards(position, vDesEnd_, speed_ * deltaTime);
    }

private:
    Vec2 vDesEnd_;
    float speed_;
    Vec2 vStart_;
};

}  // namespace zentrix

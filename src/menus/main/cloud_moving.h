#pragma once

#include "engine/core/scene_object.h"

namespace zentrix {

// Drifts from a start point to an end point, again and again.
class CloudMoving : public Component {
public:
    CloudMoving(Vec2 start, Vec2 end, float unitsASecond) : vStart_(start), vDesEnd_(end), speed_(unitsASecond) {}

    void OnFrame(float deltaTime) override {
        Vec2& position = Object().localPosition;
        if (Distance(position, vDesEnd_) < 0.1f) position = vStart_;
        position = MoveTowards(position, vDesEnd_, speed_ * deltaTime);
    }

private:
    Vec2 vStart_;
    Vec2 vDesEnd_;
    float speed_;
};

}  // namespace zentrix

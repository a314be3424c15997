#include "engine/core/task.h"

#include "engine/core/time.h"

namespace zentrix {
namespace {

// Without the tolerance, rounding would make a tenth of a second last seven frames.
bool CountDown(double& left, float by) {
    left -= by;
    return left <= 1e-5;
}

}  // namespace

void Wait::await_suspend(Task::Frame waiting) {
    waiting_ = waiting;
    beganInFrame_ = Time::Frame();
    waiting.promise().root->wait = this;
}

bool WaitSeconds::IsOver() {
    return CountDown(left_, Time::Delta());
}

bool WaitRealSeconds::IsOver() {
    return CountDown(left_, Time::kFrame);
}

}  // namespace zentrix

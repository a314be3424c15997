#include "engine/core/task.h"

#include <array>
#include <new>
#include <vector>

#include "engine/core/time.h"

namespace zentrix {
namespace {

constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kLargestKeptFrame = 4096;

std::size_t SizeClass(std::size_t size) {
    return (size - 1) / kFrameGrain;
}

// Never destroyed, so that the frames it keeps are not taken for leaks at the exit.
std::vector<void*>& FreeFrames(std::size_t size) {
    static auto* const lists = new std::array<std::vector<void*>, kLargestKeptFrame / kFrameGrain>();
    return (*lists)[SizeClass(size)];
}

// Without the tolerance, rounding would make a tenth of a second last seven frames.
bool CountDown(double& left, float by) {
    left -= by;
    return left <= 1e-5;
}

}  // namespace

void* Task::promise_type::operator new(std::size_t size) {
    if (size == 0 || size > kLargestKeptFrame) return ::operator new(size);
    std::vector<void*>& free = FreeFrames(size);
    if (free.empty()) return ::operator new((SizeClass(size) + 1) * kFrameGrain);
    void* const frame = free.back();
    free.pop_back();
    return frame;
}

void Task::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (size == 0 || size > kLargestKeptFrame) return ::operator delete(frame);
    try {
        FreeFrames(size).push_back(frame);
    } catch (const std::bad_alloc&) {
        ::operator delete(frame);
    }
}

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

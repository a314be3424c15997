/*
 * Turns the real time that has passed into a count of fixed frames to run, capped at five.
 */
#include "engine/platform/frame_pacer.h"

#include <thread>

#include "engine/core/time.h"

namespace zentrix {
namespace {

constexpr std::chrono::nanoseconds kFrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFrameRate;
constexpr int kMaxFramesPerDrawing = 5;

}  // namespace

int FramePacer::WaitForFrames() {
    std::this_thread::sleep_until(due_);
    const auto now = std::chrono::steady_clock::now();
    // Waking 2.5 frame lengths late gives 1 + 2 = 3, and due_ then lies half a length ahead.
    const auto frames = 1 + (now - due_) / kFrameLength;
    if (frames > kMaxFramesPerDrawing) {
        due_ = now + kFrameLength;
        return kMaxFramesPerDrawing;
    }
    due_ += frames * kFrameLength;
    return static_cast<int>(frames);
}

}  // namespace zentrix

#pragma once

#include <chrono>

namespace zentrix {

// Keeps the fixed frames in step with real time.
class FramePacer {
public:
    // Sleeps until a frame is due and tells how many are. A long stall is dropped rather than caught up.
    int WaitForFrames();

private:
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

}  // namespace zentrix

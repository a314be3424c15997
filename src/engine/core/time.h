#pragma once

#include <cstdint>

namespace zentrix {

// The simulation's time. Every frame is exactly kFrame long, whatever the display does.
class Time {
public:
    static constexpr int kFrameRate = 60;
    static constexpr float kFrame = 1.0f / kFrameRate;

    // This frame's game time: 0 while paused, so never divide by it.
    static float Delta() { return delta_; }
    // Game seconds since the start; they stand still while paused.
    static float Now() { return static_cast<float>(now_); }
    // Seconds since the start, paused or not.
    static float RealNow() { return static_cast<float>(static_cast<double>(frame_) / kFrameRate); }
    static std::int64_t Frame() { return frame_; }

    static float Scale() { return scale_; }
    // Takes effect with the next frame.
    static void SetScale(float scale) { scale_ = scale; }

    static void BeginFrame() {
        ++frame_;
        delta_ = kFrame * scale_;
        now_ += delta_;
    }

    static void Reset() {
        frame_ = 0;
        now_ = 0;
        delta_ = 0;
        scale_ = 1;
    }

private:
    static inline std::int64_t frame_ = 0;
    static inline double now_ = 0;
    static inline float delta_ = 0;
    static inline float scale_ = 1;
};

}  // namespace zentrix

/*
 * Both elements derive a transform from the real clock each time they are asked and multiply it
 * onto the state's own.
 */
#include "widgets/motion.h"

#include "engine/animation/ease.h"
#include "engine/core/time.h"

namespace zentrix {

void PopIn::Restart() {
    start_ = Time::RealNow() + delay_;
}

void PopIn::Affect(UiState& state) const {
    constexpr float kSeconds = 0.22f;
    // During the delay the quotient is negative and clamps to 0, which makes the alpha below 0 and
    // hides the element until its turn.
    const float progress = Clamp01((Time::RealNow() - start_) / kSeconds);
    if (progress == 1) return;
    const float scale = Lerp(0.75f, 1, Eased(Ease::back, progress));
    state.toScreen = state.toScreen * Affine::From({}, 0, {scale, scale});
    state.tint.a *= Clamp01(progress * 3);
}

void Sway::Affect(UiState& state) const {
    const float now = Time::RealNow();
    const float wave = std::sin((now / swing_.seconds + swing_.phase) * 2 * kPi);
    const float scale = 1 + swing_.grow * wave;
    const float degrees = swing_.tilt * wave + swing_.spin * now;
    state.toScreen = state.toScreen * Affine::From(swing_.move * wave, degrees, {scale, scale});
}

}  // namespace zentrix

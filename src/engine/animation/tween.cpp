/*
 * Spreads an eased progress over frames, on game time or on fixed real frames, and then applies
 * the exact end value.
 */
#include "engine/animation/tween.h"

#include "engine/core/time.h"

namespace zentrix {

Task Tween(float seconds, Ease ease, std::function<void(float)> apply, TimeBase time) {
    // With no time to pass the loop is skipped, so nothing is divided by zero.
    for (double passed = 0; passed < seconds - 1e-5; passed += time == TimeBase::real ? Time::kFrame : Time::Delta()) {
        apply(Eased(ease, static_cast<float>(passed / seconds)));
        co_await NextFrame();
    }
    apply(1);
}

}  // namespace zentrix

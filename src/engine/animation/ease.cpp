/*
 * Turns linear progress into eased progress and looks up eases by their data names. Eased settles
 * both ends itself, so the formulas only see values strictly between 0 and 1.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace zentrix {
namespace {

// A fall and three ever smaller rebounds.
float Bounce(float t) {
    // A parabola that bottoms out at 1 - height when t is top: the second arc dips to 0.75 at
    // 6/11. The factor is (11/4) squared, so the first arc reaches 1 at 4/11.
    const auto arc = [t](float top, float height) { return 7.5625f * (t - top) * (t - top) + 1 - height; };
    if (t < 4 / 11.0f) return arc(0, 1);
    if (t < 8 / 11.0f) return arc(6 / 11.0f, 1 / 4.0f);
    if (t < 10 / 11.0f) return arc(9 / 11.0f, 1 / 16.0f);
    return arc(21 / 22.0f, 1 / 64.0f);
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const float t = progress;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::in: return t * t;
        case Ease::out: return 1 - rest * rest;
        case Ease::inOut: return t * t * (3 - 2 * t);
        case Ease::cubicIn: return t * t * t;
        case Ease::cubicOut: return 1 - rest * rest * rest;
        // Overshoots before settling: at t = 0.6 it is already about 1.1.
        case Ease::back: return 1 - 2.7f * rest * rest * rest + 1.7f * rest * rest;
        case Ease::bounce: return Bounce(t);
        case Ease::elastic: return 1 - rest * rest * rest * rest * std::cos(t * 6 * std::numbers::pi_v<float>);
        // Stays at 0 until the test above returns 1 at the end.
        case Ease::step: return 0;
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    // cubicIn and cubicOut have no name here, so they can be used from code only.
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::linear}, {"in", Ease::in},         {"out", Ease::out},         {"inout", Ease::inOut},
        {"back", Ease::back},     {"bounce", Ease::bounce}, {"elastic", Ease::elastic}, {"step", Ease::step}};
    for (const auto& [known, ease] : kNames) {
        if (known == name) return ease;
    }
    return std::nullopt;
}

}  // namespace zentrix

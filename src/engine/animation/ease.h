#pragma once

#include <optional>
#include <string_view>

namespace zentrix {

enum class Ease { linear, in, out, inOut, cubicIn, cubicOut, back, bounce, elastic, step };

// Maps progress from 0 to 1 onto the curve. Every curve starts at 0 and ends at exactly 1.
float Eased(Ease ease, float progress);

// The curve that a data file means by "linear", "in", "out", "inout", "back", "bounce", "elastic" or "step".
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace zentrix

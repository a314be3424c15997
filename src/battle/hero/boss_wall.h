#pragma once

#include <optional>

namespace zentrix {

// The second chapter's boss fills the end of its arena: the x that the hero cannot pass once it has woken.
std::optional<float> BossWallX();

}  // namespace zentrix

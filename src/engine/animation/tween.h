#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/core/task.h"

namespace zentrix {

enum class TimeBase { game, real };

// Calls `apply` at once with 0, then every frame with the eased progress, and last with exactly 1. Await it in a task,
// or give it to StartTask:
//
//   co_await Tween(2.5f, Ease::cubicIn, [this](float t) { splash->color.a = 1 - t; });
Task Tween(float seconds, Ease ease, std::function<void(float)> apply, TimeBase time = TimeBase::game);

}  // namespace zentrix

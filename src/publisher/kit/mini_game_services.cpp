/*
 * Gives the few mini-game calls that need more than an empty body: a pivot is turned into two
 * fractions, and the music calls only write to the kit's log.
 */
#include "publisher/kit/mini_game_services.h"

#include <fmt/core.h>

#include <stdexcept>

#include "publisher/kit/zelbo_sdk.h"

namespace zentrix {

void MiniGameServices::ShowCustomAdPos(Text name, PivotType pivot, float x, float y) {
    const int index = static_cast<int>(pivot);
    if (pivot < PivotType::UpperLeft || pivot > PivotType::BottomRight)
        throw std::invalid_argument(fmt::format("未处理的类型:{}", index));
    // The x fraction grows with the column and the y fraction falls with the row: MiddleRight, 5,
    // gives column 2, row 1 and so (1, 0.5).
    const int column = index % 3, row = index / 3;
    ShowCustomAdPos(name, 0.5f * column, 1 - 0.5f * row, x, y);
}

void MiniGameServices::CreateShortcut(const Callback<>& success, const Callback<>& /*fail*/) {
    if (!AppConfig::SDK_ON) success();
}

void MiniGameServices::PlayMiniGameBgm(Text url) {
    ZelboSdk::Log("PlayMiniGameBgm " + url);
}

void MiniGameServices::StopMiniGameBgm() {
    ZelboSdk::Log("StopMiniGameBgm");
}

}  // namespace zentrix

/*
 * Lays the active children out in cells, row by row from the top left, and sets its rectangle's
 * size from their count.
 */
#include "engine/ui/grid.h"

#include "engine/core/scene_object.h"

namespace zentrix {

void Grid::Arrange() {
    const auto& children = Object().Children();
    const int count = static_cast<int>(std::ranges::count_if(children, &SceneObject::IsActiveSelf));
    const int perRow = columns > 0 ? columns : std::max(count, 1);
    const auto cells = [pitch = cellSize + spacing](int x, int y) {
        return pitch * Vec2{static_cast<float>(x), static_cast<float>(y)};
    };
    // Rounds the rows up: 5 children in 2 columns give 3 rows. Each cell counts with its spacing,
    // so half of that frames the outside.
    const Vec2 size = cells(perRow, (count + perRow - 1) / perRow);
    SetSize(size);

    int index = 0;
    for (const auto& child : children) {
        if (!child->IsActiveSelf()) continue;
        const Vec2 fromTopLeft = cells(index % perRow, index / perRow) + cells(1, 1) / 2;
        child->localPosition = {fromTopLeft.x - size.x / 2, size.y / 2 - fromTopLeft.y};
        ++index;
    }
}

}  // namespace zentrix

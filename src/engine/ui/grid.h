#pragma once

#include "engine/ui/element.h"

namespace zentrix {

// Puts the children that are switched on into rows, in their order, and sizes its own rectangle to hold them.
class Grid : public UiElement {
public:
    Vec2 cellSize;
    Vec2 spacing;
    int columns = 0;  // 0 makes one row, as wide as it needs.

    void Arrange() override;
};

}  // namespace zentrix

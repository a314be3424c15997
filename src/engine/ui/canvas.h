#pragma once

#include "engine/graphics/tinted.h"
#include "engine/ui/element.h"

namespace zentrix {

// The root of a tree of interface objects. It covers the view and has its origin in the middle.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : sortOrder(order) {}

    int sortOrder;  // Higher lies on top.

    void ReadFields(Fields& fields) override;
    void OnCreate() override;
};

// Fades or tints everything below it by its colour.
class CanvasGroup : public UiElement, public Tinted {
public:
    bool blocksInput = true;  // When false, pointers pass through the whole group.

    void Affect(UiState& state) const override;
};

// Shows only what lies inside its rectangle.
class Mask : public UiElement {
public:
    void Affect(UiState& state) const override;
};

}  // namespace zentrix

#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace zentrix {

class Renderer;

// The rectangle of an interface object, centred on its position. Units are those of the 1280 x 720 view, y up.
class UiRect : public Component {
public:
    Vec2 size;
    // The point of the parent's rectangle that the position counts from: (0, 0) is its lower left corner.
    Vec2 anchor{0.5f, 0.5f};

    void ReadFields(Fields& fields) override;
};

// Where and how one interface object shows. It is handed down from the canvas to the leaves.
struct UiState {
    Affine toScreen;  // From the object's own space to the view, whose origin is its top left corner, y down.
    Vec2 size;
    Color tint;
    std::optional<Rect> clip;  // In the view.
    bool takesInput = true;

    Rect Box() const { return Rect::Around({}, size); }
    // For pictures and texts, whose y points down.
    Affine ArtToScreen() const { return {toScreen.xAxis, -toScreen.yAxis, toScreen.origin}; }
};

// A part of the interface. It works on an object below a Canvas; later objects lie on top of earlier ones.
class UiElement : public Component {
public:
    // Of its object's UiRect.
    Vec2 Size() const;
    void SetSize(Vec2 size);

    // Places children, before they are visited.
    virtual void Arrange() {}
    // Changes the state of its own object and of all below it.
    virtual void Affect(UiState& /*state*/) const {}
    virtual void Draw(Renderer& /*renderer*/, const UiState& /*state*/) {}

    // Where it catches pointers, and so keeps them from whatever lies under it.
    virtual std::optional<Rect> PointerArea(const UiState& /*state*/) const { return std::nullopt; }
    // One pointer at a time holds an element. Points are in the element's own space.
    virtual void OnPointerDown(Vec2 /*point*/) {}
    virtual void OnPointerMove(Vec2 /*point*/) {}
    // `completed` is false when the pointer ended elsewhere or was taken away.
    virtual void OnPointerUp(bool /*completed*/) {}
};

}  // namespace zentrix

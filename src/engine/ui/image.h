#pragma once

#include <string_view>

#include "engine/graphics/tinted.h"
#include "engine/ui/element.h"

namespace zentrix {

struct Sprite;

// A sprite that fills its object's rectangle, nine-sliced if it has borders.
class Image : public UiElement, public Tinted {
public:
    enum class Fill {
        Horizontal,  // From the left.
        Radial,      // Clockwise from the top.
    };

    const Sprite* sprite = nullptr;
    bool keepAspect = false;
    bool additive = false;
    bool blocksInput = false;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;

    // An empty name shows nothing; an unknown one throws.
    void SetSprite(std::string_view name);

    void ReadFields(Fields& fields) override;
    void Draw(Renderer& renderer, const UiState& state) override;
    std::optional<Rect> PointerArea(const UiState& state) const override;
};

}  // namespace zentrix

#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/text.h"
#include "engine/graphics/tinted.h"

namespace zentrix {

// An outlined line of text in the world, centred on its object. In templates: text, size, color, order.
class WorldText : public Drawable, public Tinted {
public:
    float size = 32;  // In interface units.

    void SetText(std::string_view text) { block_.SetSource(text); }
    const std::string& GetText() const { return block_.Source(); }

    void ReadFields(Fields& fields) override;
    Rect WorldBounds() const override;
    void Draw(Renderer& renderer) override;

private:
    TextBlock block_;
};

}  // namespace zentrix

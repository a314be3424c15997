#pragma once

#include "engine/graphics/text.h"
#include "engine/graphics/tinted.h"
#include "engine/ui/element.h"

namespace zentrix {

// A text fitted into its object's rectangle. It may hold <color=...> markup and line breaks.
class Text : public UiElement, public Tinted {
public:
    TextStyle style;

    void SetText(std::string_view text) { block_.SetSource(text); }
    const std::string& GetText() const { return block_.Source(); }
    // As it is laid out in the rectangle now.
    const TextBlock& Block() {
        block_.Arrange(style, Size());
        return block_;
    }

    void ReadFields(Fields& fields) override;
    void Draw(Renderer& renderer, const UiState& state) override {
        Block().Draw(renderer, state.ArtToScreen(), color, state.tint);
    }

private:
    TextBlock block_;
};

}  // namespace zentrix

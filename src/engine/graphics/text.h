#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zentrix {

class Renderer;

enum class Align { Left, Center, Right };

struct TextStyle {
    float size = 24;  // In interface units; the text shrinks from here until it fits its box.
    Align align = Align::Center;
    bool atTop = false;  // Otherwise in the middle of the box's height.
    bool wrap = false;
    bool outlined = false;  // Bold, with an ink stroke and a drop.

    bool operator==(const TextStyle&) const = default;
};

// A text with <color=...> markup, laid out when first needed and again only after a change.
class TextBlock {
public:
    // A character that no font has, and markup that is not understood, are faults.
    void SetSource(std::string_view source);
    const std::string& Source() const { return source_; }
    // Without the markup.
    const std::string& Plain() const { return plain_; }

    // The box is centred on the origin. A side of 0 sets no limit.
    void Arrange(const TextStyle& style, Vec2 box);
    Vec2 Extent() const { return extent_; }
    int LineCount() const { return lineCount_; }
    // Too large for the box even at the smallest size.
    bool Overflows() const { return overflows_; }

    // `placement` starts from interface units with y down. Markup overrides `color`; `tint` multiplies everything.
    void Draw(Renderer& renderer, const Affine& placement, Color color, Color tint) const;

private:
    struct Letter {
        char32_t code;
        std::optional<Color> color;
        Vec2 pen;  // On the baseline.
    };

    void Flow(float size);
    std::size_t LineEnd(std::size_t begin, float size) const;
    float Advance(char32_t code, float size) const;

    std::string source_;
    std::string plain_;
    std::vector<Letter> letters_;
    TextStyle style_;
    Vec2 box_;
    Vec2 extent_;
    float size_ = 0;
    int lineCount_ = 0;
    bool arranged_ = false;
    bool overflows_ = false;
};

}  // namespace zentrix

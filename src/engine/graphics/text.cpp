/*
 * Turns marked-up text into coloured letters, lays them out and draws them as glyph sprites.
 * SetSource parses the markup into letters; Arrange runs Flow at smaller and smaller sizes until
 * the box holds them; Draw then uses the pens and the size that the last Arrange left. A new
 * source clears the letters and the arranged mark, so Arrange has to run again before Draw.
 */
#include "engine/graphics/text.h"

#include <bit>

#include "engine/core/log.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/text_fonts.h"
#include "engine/graphics/text_glyphs.h"

namespace zentrix {
namespace {

constexpr Color kInk = Color::Hex(0x1b1530);
constexpr Color kCream = Color::Hex(0xfff6e4);
// Shrinking stops at the first size that is not above this: 12.5 can still step to 11.5, and a
// style that starts lower is tried once.
constexpr float kSmallestSize = 12;
// In ems: the distance between lines, how far a line's middle is above its baseline, and the gap that bold needs.
constexpr float kLineHeight = 1.28f;
constexpr float kMiddle = 0.36f;
constexpr float kBoldSpacing = 0.04f;
constexpr float kDrop = 2;

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

// Lighter than the pure hues, which would be hard to read on the dark panels.
constexpr std::pair<std::string_view, Color> kNamedColors[] = {{"white", Color{}},
                                                               {"yellow", Color::Hex(0xffd230)},
                                                               {"green", Color::Hex(0x7fe04a)},
                                                               {"red", Color::Hex(0xff5d5d)}};

std::optional<Color> ColorNamed(std::string_view name) {
    for (const auto& [known, color] : kNamedColors) {
        if (known == name) return color;
    }
    return Color::Parse(name);
}

// Takes one UTF-8 character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    // The count of leading ones gives the length and the mask. C3 A9 has two, so two bytes: C3 &
    // 1F is 3, and 3 << 6 | 29 makes U+00E9. The clamp gives ASCII and stray bytes a length of 1
    // and keeps a cut-off sequence inside the text.
    const auto lead = static_cast<unsigned char>(text.front());
    const int ones = std::countl_one(lead);
    const std::size_t length = std::clamp<std::size_t>(static_cast<std::size_t>(ones), 1, text.size());
    char32_t code = lead & (0x7fu >> ones);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3fu);
    text.remove_prefix(length);
    return code;
}

// Chinese breaks between any two characters, except inside punctuation; other scripts break after a space.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstWide = 0x2e80;
    constexpr std::u32string_view kNeverFirst = U" ，。、：；！？）》」”…,.:;!?)%";
    constexpr std::u32string_view kNeverLast = U"（《「“(";
    // The bans come first. A space is among those that never start a line, so "a, b" breaks only
    // between the space and b.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || before >= kFirstWide || after >= kFirstWide;
}

}  // namespace

void TextBlock::SetSource(std::string_view source) {
    // The same text keeps its layout, so setting it again costs only a comparison.
    if (source == source_) return;
    source_ = source;
    plain_.clear();
    letters_.clear();
    arranged_ = false;

    // A stack, so that a closing tag returns to the colour around it. An unknown colour is pushed
    // too, as an empty one, or its closing tag would pop the wrong entry.
    std::vector<std::optional<Color>> colors;
    for (std::string_view rest = source_; !rest.empty();) {
        // In "<color=red>" the '>' is at 10 and the name takes 3 characters from 7. Without any
        // '>' the tag is kept as plain letters.
        if (const std::size_t end = rest.find('>'); rest.starts_with(kOpenTag) && end != rest.npos) {
            colors.push_back(ColorNamed(rest.substr(kOpenTag.size(), end - kOpenTag.size())));
            if (!colors.back()) Log::Fault(fmt::format("unknown colour in \"{}\"", source_));
            rest.remove_prefix(end + 1);
        } else if (rest.starts_with(kCloseTag)) {
            if (!colors.empty()) colors.pop_back();
            rest.remove_prefix(kCloseTag.size());
        } else {
            const char* start = rest.data();
            const char32_t code = TakeCharacter(rest);
            plain_.append(start, rest.data());
            letters_.push_back({code, colors.empty() ? std::nullopt : colors.back()});
            if (code != '\n' && !Fonts::Get().Has(code)) {
                Log::Fault(fmt::format("no font has U+{:04X} of \"{}\"", static_cast<unsigned>(code), source_));
            }
        }
    }
}

void TextBlock::Arrange(const TextStyle& style, Vec2 box) {
    if (arranged_ && style == style_ && box == box_) return;
    arranged_ = true;
    style_ = style;
    box_ = box;
    // Each size needs a flow of its own, as line breaks and even the face change with it. A text
    // of 24 that first fits at 20 is flowed five times.
    for (float size = style.size;; --size) {
        Flow(size);
        overflows_ = (box.x > 0 && extent_.x > box.x) || (box.y > 0 && extent_.y > box.y);
        if (!overflows_ || size <= kSmallestSize) return;
    }
}

float TextBlock::Advance(char32_t code, float size) const {
    if (code == '\n') return 0;
    return (Fonts::Get().Advance(FaceFor(size), code) + (style_.outlined ? kBoldSpacing : 0)) * size;
}

// Returns the index after the line's last letter, with a line feed counted in. With advances of 10
// and a box of 45, "ab cd" overflows at d, index 4, and ends at 3, before c.
std::size_t TextBlock::LineEnd(std::size_t begin, float size) const {
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < letters_.size(); ++i) {
        const char32_t code = letters_[i].code;
        if (code == '\n') return i + 1;
        if (i > begin && MayBreakBetween(letters_[i - 1].code, code)) lastBreak = i;
        width += Advance(code, size);
        // A space never fills a line; it may hang over the edge instead.
        const bool isFull = style_.wrap && box_.x > 0 && width > box_.x && code != ' ';
        // A word too long for the line is cut before the letter that overflows. The first letter
        // is taken however wide it is, or Flow would never move on.
        if (isFull && i > begin) return lastBreak > begin ? lastBreak : i;
    }
    return letters_.size();
}

void TextBlock::Flow(float size) {
    size_ = size;
    extent_ = {};
    lineCount_ = 0;
    for (std::size_t begin = 0, end = 0; begin < letters_.size(); begin = end, ++lineCount_) {
        end = LineEnd(begin, size);
        float x = 0;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) {
            letters_[i].pen = {x, static_cast<float>(lineCount_) * kLineHeight * size};
            x += Advance(letters_[i].code, size);
            // Trailing spaces do not count, so they cannot push a centred line off its middle.
            if (letters_[i].code > ' ') width = x;
        }
        // Relies on the order of Align: Left takes none of the slack, Center half, Right all. A
        // line of 60 in a box of 100 starts at -50, -30 or -10. With no box, Center still centres
        // it on the origin.
        const float slack = (box_.x - width) * static_cast<float>(style_.align) / 2;
        for (std::size_t i = begin; i < end; ++i) letters_[i].pen.x += slack - box_.x / 2;
        extent_ = {std::max(extent_.x, width), letters_[begin].pen.y + size};
    }
    // Only now is the height of all lines known. One line of size 20 has its top at -10 and its
    // baseline at -10 + 17.2 = 7.2, which puts the middle of its letters at 0.
    const float top = -(style_.atTop ? box_.y : extent_.y) / 2;
    for (Letter& letter : letters_) letter.pen.y += top + (0.5f + kMiddle) * size;
}

void TextBlock::Draw(Renderer& renderer, const Affine& placement, Color color, Color tint) const {
    GlyphCache& glyphs = GlyphCache::Get();
    const float scale = renderer.PixelScale();
    // Text at rest sits on whole pixels, to stay sharp; text that is scaled or turned moves smoothly.
    const bool snaps = placement.xAxis == Vec2{1, 0} && placement.yAxis == Vec2{0, 1};

    // Letters as dark as pure red would melt into an outline of ink.
    const Color stroke = 0.2f * color.r + 0.7f * color.g + 0.1f * color.b < 0.25f ? kCream : kInk;

    const auto pass = [&](Weight weight, float drop) {
        for (const Letter& letter : letters_) {
            if (letter.code <= ' ') continue;
            const Sprite& glyph = glyphs.Find(renderer, letter.code, size_, weight);
            Affine at = placement;
            at.origin = placement.Apply(letter.pen + Vec2{0, drop});
            // Rounds in pixels, then goes back to units: at a scale of 1.5, 10.2 becomes 15.3, 15
            // and then 10.
            if (snaps) at.origin = Vec2{std::round(at.origin.x * scale), std::round(at.origin.y * scale)} / scale;
            const Color own = weight != Weight::Outline ? letter.color.value_or(color) : drop > 0 ? kInk : stroke;
            // Markup letters take their alpha from `color` too, so the whole text fades as one.
            renderer.DrawSprite(glyph, at, {.tint = own.WithAlpha(color.a) * tint});
        }
    };
    // Each pass covers all letters before the next begins, so no outline lies over a neighbour's
    // fill.
    if (style_.outlined) {
        pass(Weight::Outline, kDrop);
        pass(Weight::Outline, 0);
    }
    pass(style_.outlined ? Weight::Bold : Weight::Regular, 0);
}

}  // namespace zentrix

/*
 * Reads one animated number from a data field and evaluates it at a progress. The constructor
 * takes either an oscillator object or keys, written as an array, as time:value words or as one
 * plain value, and then FindSlopes prepares smooth passage through the keys. At applies reversal
 * and delay to the progress, then computes the oscillator or asks KeyedAt, and adds the offset.
 * Bad input fails while reading, so At can rely on at least one key, in rising order.
 */
#include "engine/animation/curve.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/fields.h"

namespace zentrix {

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The pieces are views into the caller's text, which must outlive them. "a::b" gives "a", ""
    // and "b".
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

float ReadNumberIn(const Fields& field, std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text, so "1.5x" fails instead of reading as 1.5.
    if (error != std::errc{} || end != text.data() + text.size()) field.Fail(fmt::format("\"{}\" is no number", text));
    return number;
}

Curve Curve::ReadNumbers(Fields& field, float duration) {
    return {field, duration, Shape::keys, {}};
}

Curve Curve::ReadColor(Fields& field, float duration, int component) {
    return {field, duration, Shape::keys, [&](std::string_view text) {
                const std::optional<Color> color = Color::Parse(text);
                if (!color) field.Fail(fmt::format("\"{}\" is no colour", text));
                return std::array{color->r, color->g, color->b}.at(component);
            }};
}

Curve Curve::ReadSteps(Fields& field, float duration, const ValueReader& reader) {
    return {field, duration, Shape::steps, reader};
}

Curve::Curve(Fields& field, float duration, Shape shape, const ValueReader& reader) : shape_(shape) {
    if (field.IsObject() && shape == Shape::keys) {
        ReadOscillator(field);
        return;
    }
    const auto valueIn = [&](std::string_view text) { return reader ? reader(text) : ReadNumberIn(field, text); };
    const auto valueOf = [&](Fields item) { return reader ? reader(item.Text()) : item.As<float>(); };

    if (field.IsArray()) {
        // The last step lasts as long as the others, while the last key of a curve is its end.
        const std::size_t spans = shape == Shape::steps ? field.Size() : std::max<std::size_t>(field.Size(), 2) - 1;
        // Four steps start at 0, 0.25, 0.5 and 0.75; five keys of a curve lie at 0, 0.25, 0.5,
        // 0.75 and 1. A single key lies at 0.
        for (std::size_t i = 0; i < field.Size(); ++i) {
            keys_.push_back({static_cast<float>(i) / static_cast<float>(spans), valueOf(field.At(i))});
        }
    } else if (field.IsString() && field.Text().find(':') != std::string_view::npos) {
        for (const std::string_view word : SplitText(field.Text(), ' ')) {
            if (word.empty()) continue;
            const auto parts = SplitText(word, ':');
            if (parts.size() < 2 || parts.size() > 3) field.Fail(fmt::format("\"{}\" is not time:value", word));
            const float time = ReadNumberIn(field, parts[0]);
            // Times are written in seconds of the animation: with duration 2, "0.5:3:out" is value
            // 3 at progress 0.25, reached with ease out. With no duration each key falls on 0, so
            // a second one is refused below.
            Key key{duration > 0 ? time / duration : 0, valueIn(parts[1])};
            if (parts.size() == 3 && !(key.ease = EaseNamed(parts[2]))) {
                field.Fail(fmt::format("unknown ease \"{}\"", parts[2]));
            }
            // Strictly rising keys also keep FindSlopes and KeyedAt from dividing by a zero span.
            if (!keys_.empty() && key.progress <= keys_.back().progress) field.Fail("the keys' times must rise");
            keys_.push_back(key);
        }
    } else {
        // A lone value is one key at 0 and holds throughout.
        keys_.push_back({0, valueOf(field)});
    }
    if (keys_.empty()) field.Fail("needs a key");
    FindSlopes();
}

void Curve::ReadOscillator(Fields& field) {
    shape_ = field.Has("spin") ? Shape::spin : field.Has("hop") ? Shape::hop : Shape::wave;
    field.Require(shape_ == Shape::spin ? "spin" : shape_ == Shape::hop ? "hop" : "wave", size_);
    field.Read("mid", offset_);
    field.Read("phase", phase_);
    field.Read("cycles", cycles_);
    field.RejectUnread();
}

// The harmonic mean of the two neighbouring slopes, and zero at a turning point, keeps the curve between its keys.
void Curve::FindSlopes() {
    // Two keys keep zero slopes, which leaves a plain ease in and out between them.
    if (keys_.size() < 3) return;
    const auto rise = [this](std::size_t i) {
        return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].progress - keys_[i].progress);
    };
    // Slopes 1 and 3 give 1.5, nearer the flatter one. Opposite signs or a flat side give 0, which
    // also avoids dividing by zero.
    const auto between = [](float in, float out) { return in * out > 0 ? 2 * in * out / (in + out) : 0; };
    for (std::size_t i = 1; i + 1 < keys_.size(); ++i) keys_[i].slope = between(rise(i - 1), rise(i));

    Key& first = keys_.front();
    Key& last = keys_.back();
    const bool closesOnItself = first.progress == 0 && last.progress == 1 && first.value == last.value;
    // Equal ends share one slope, so a looping curve passes its seam without a kink.
    if (closesOnItself) first.slope = last.slope = between(rise(keys_.size() - 2), rise(0));
}

std::optional<float> Curve::At(float progress) const {
    if (reversed_) progress = 1 - progress;
    // Subtracting the floor wraps into 0 to 1: progress 0.1 with delay 0.25 becomes -0.15, then
    // 0.85.
    if (delay_ != 0) progress = progress - delay_ - std::floor(progress - delay_);
    const float turns = cycles_ * progress - phase_;
    switch (shape_) {
        case Shape::wave: return offset_ + size_ * std::sin(2 * kPi * turns);
        // The absolute value folds the lower half of the sine up, so one cycle makes two hops.
        case Shape::hop: return offset_ + size_ * std::abs(std::sin(2 * kPi * turns));
        case Shape::spin: return offset_ + size_ * 360 * turns;
        default: break;
    }
    const std::optional<float> value = KeyedAt(progress);
    return value ? std::optional(*value + offset_) : std::nullopt;
}

std::optional<float> Curve::KeyedAt(float progress) const {
    // Finds the first key strictly later than progress, so exactly on a key that key already
    // counts as reached.
    const auto next = std::ranges::upper_bound(keys_, progress, {}, &Key::progress);
    if (next == keys_.begin()) return shape_ == Shape::steps ? std::nullopt : std::optional(next->value);
    const Key& from = *std::prev(next);
    // Past the last key its value holds; steps hold theirs until the next key.
    if (next == keys_.end() || shape_ == Shape::steps) return from.value;

    const float span = next->progress - from.progress;
    const float t = (progress - from.progress) / span;
    if (next->ease) return Lerp(from.value, next->value, Eased(*next->ease, t));
    // This is a cubic Hermite segment: the eased blend joins the two values, and the second term
    // adds the end slopes, vanishing at both keys. The span turns slopes per progress into slopes
    // per t.
    return Lerp(from.value, next->value, Eased(Ease::inOut, t)) +
           span * t * (1 - t) * ((1 - t) * from.slope - t * next->slope);
}

}  // namespace zentrix

#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"

namespace zentrix {

class Fields;

// One animated number over the progress of its animation, from 0 to 1. docs/rigs.md lists the ways to write one.
class Curve {
public:
    // Turns a key's text into its value.
    using ValueReader = std::function<float(std::string_view)>;

    static Curve ReadNumbers(Fields& field, float duration);
    // One of red (0), green (1) and blue (2) of a curve of colours.
    static Curve ReadColor(Fields& field, float duration, int component);
    // A curve that jumps from key to key and has no value before the first. Its keys are numbers without a reader.
    static Curve ReadSteps(Fields& field, float duration, const ValueReader& reader = {});

    std::optional<float> At(float progress) const;

    void Delay(float progress) { delay_ += progress; }
    void Add(float offset) { offset_ += offset; }
    void Reverse() { reversed_ = !reversed_; }

private:
    enum class Shape { keys, steps, wave, hop, spin };

    struct Key {
        float progress = 0;
        float value = 0;
        std::optional<Ease> ease = std::nullopt;  // How the key is reached; smoothly without one.
        float slope = 0;
    };

    Curve(Fields& field, float duration, Shape shape, const ValueReader& reader);
    void ReadOscillator(Fields& field);
    void FindSlopes();
    std::optional<float> KeyedAt(float progress) const;

    Shape shape_;
    std::vector<Key> keys_;
    float size_ = 0;
    float cycles_ = 1;
    float phase_ = 0;
    float offset_ = 0;
    float delay_ = 0;
    bool reversed_ = false;
};

// Splits at a separator. Empty pieces are kept.
std::vector<std::string_view> SplitText(std::string_view text, char separator);
float ReadNumberIn(const Fields& field, std::string_view text);

}  // namespace zentrix

#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace zentrix {

// The game lists the values of both. To the engine a layer is a number below 32; new objects have layer and tag 0.
enum class Layer : std::uint8_t;
enum class Tag : std::uint8_t;

inline constexpr int kLayerCount = 32;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) Add(layer);
    }

    constexpr void Add(Layer layer) { bits_ |= Bit(layer); }
    constexpr bool Has(Layer layer) const { return (bits_ & Bit(layer)) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

    std::uint32_t bits_ = 0;
};

// The names by which templates refer to layers and tags.
void NameLayer(Layer layer, std::string_view name);
void NameTag(Tag tag, std::string_view name);
std::optional<Layer> LayerNamed(std::string_view name);
std::optional<Tag> TagNamed(std::string_view name);

}  // namespace zentrix

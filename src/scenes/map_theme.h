#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"

namespace zentrix {

// How a map looks: a file of assets/themes/ with one of its looks merged over it (see docs/maps.md).
struct MapTheme {
    // A sprite, and the lights on it, which have a tint of their own.
    struct Piece {
        const Sprite* sprite = nullptr;
        const Sprite* glow = nullptr;
        Color glowTint;
    };

    // Pieces strewn along a line, in their order and round again.
    struct Scatter {
        std::vector<Piece> pieces;
        Vec2 spacing{4, 8};
        Vec2 scale{1, 1};
        Vec2 height;  // Above the line.
        float sway = 0;
        bool mirror = true;
        Color tint;
    };

    // A gradient of plain colour.
    struct Wash {
        float bottom = 0;
        float top = 0;
        Color bottomColor;
        Color topColor;
    };

    // Heights count from the ground, as the resting camera sees it.
    struct Layer {
        std::string name;
        int order = 0;
        Vec2 parallax;
        float y = 0;
        float start = -7;  // Where its first piece stands, from the middle of the first view.
        Piece strip;
        Scatter scatter;
        std::vector<Wash> washes;
        bool additive = false;
    };

    enum class Spot { behind, lip, soil, pit };

    struct Decoration {
        Spot spot = Spot::behind;
        Scatter scatter;
    };

    // `name` is "<theme>/<look>". Throws ContentError.
    static MapTheme Read(std::string_view name);
    // The names of all looks of all themes.
    static std::vector<std::string> List();

    // By its name within the theme's atlas, "<sheet>/<id>".
    Piece FindPiece(std::string_view name) const;

    std::string atlas;
    std::vector<Color> sky;  // From the top of the view to the ground.
    std::vector<Layer> layers;
    std::vector<Decoration> decorations;
    Color groundTint;
    Color propTint;

    // Tiles, all drawn lying: `fill` for the inside, `band` under the `lip`, `wall` along the other edges.
    Piece fill, band, lip, lipEnd, wall;
    // A platform stands on posts, or hangs on ropes if it is high and the theme has them.
    Piece deck, deckEnd, post, rope;
    Piece pitWall, liquid;
    Color liquidDepths;
    float waves = 0;
};

}  // namespace zentrix

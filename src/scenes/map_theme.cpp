/*
 * Turns a theme's JSON into a MapTheme in two merges: first the file over its chain of bases, then
 * the chosen look over the result. ThemeReader fills the theme through a reference and looks
 * sprites up by the theme's atlas, so the atlas has to be set before the reader is used. Optional
 * keys leave the defaults of the structs in place. Once an object has been read, RejectUnread
 * turns down the keys that nobody asked for, so it must come after the last read.
 */
#include "scenes/map_theme.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/graphics/sorting_order.h"
#include "engine/graphics/sprite_library.h"

namespace zentrix {
namespace {

// In the order of MapTheme::Spot, since ReadDecoration casts the index found here to that enum.
constexpr std::array<std::string_view, 4> kSpotNames{"behind", "lip", "soil", "pit"};
// How much of the camera's climb a layer that moves with the world still follows, so that it stays behind the ground.
constexpr float kLeastClimb = 0.6f;

// The theme's file merged over its bases.
Json ReadMerged(std::string_view theme) {
    Json own = *Assets::ReadJson(fmt::format("themes/{}.json", theme));
    if (!own.contains("base")) return own;
    Json merged = ReadMerged(own["base"].get<std::string>());
    // Otherwise the merge would carry "base" into the result, where no reader takes it.
    own.erase("base");
    merged.merge_patch(own);
    // Whole, with the nulls that a merge would drop.
    merged["looks"] = own["looks"];
    return merged;
}

class ThemeReader {
public:
    ThemeReader(MapTheme& theme, Fields colors) : theme_(theme), colors_(std::move(colors)) {}

    // A colour is given by its name in "colors", or as it is.
    Color ReadColor(Fields field) {
        // Names go first: a text that is a key in "colors" means that colour, even if it could be
        // read as one itself.
        return field.IsString() && colors_.Has(field.Text()) ? colors_.Get<Color>(field.Text()) : field.As<Color>();
    }

    MapTheme::Piece ReadPiece(const Fields& field) const {
        const MapTheme::Piece piece = theme_.FindPiece(field.Text());
        // Only the sprite is required. A piece without a glow keeps a null there.
        if (!piece.sprite) field.Fail(fmt::format("there is no sprite \"{}/{}\"", theme_.atlas, field.Text()));
        return piece;
    }

    // With the colour that the layer or decoration around it gives its lights.
    MapTheme::Piece ReadLitPiece(const Fields& field, Fields& owner) {
        MapTheme::Piece piece = ReadPiece(field);
        if (owner.Has("glow")) piece.glowTint = ReadColor(owner.Member("glow"));
        return piece;
    }

    MapTheme::Scatter ReadScatter(Fields& fields) {
        MapTheme::Scatter scatter;
        if (fields.Has("sprites")) {
            const Fields names = fields.Member("sprites");
            for (std::size_t i = 0; i < names.Size(); ++i) scatter.pieces.push_back(ReadLitPiece(names.At(i), fields));
        }
        fields.Read("spacing", scatter.spacing);
        fields.Read("scale", scatter.scale);
        fields.Read("height", scatter.height);
        fields.Read("sway", scatter.sway);
        fields.Read("mirror", scatter.mirror);
        if (fields.Has("tint")) scatter.tint = ReadColor(fields.Member("tint"));
        // Testing the smaller one covers both bounds, so {3, 0} fails just as {0, 3} does. The
        // defaults, 4 and 8, pass.
        if (std::min(scatter.spacing.x, scatter.spacing.y) <= 0) fields.Fail("the spacing must be above 0");
        return scatter;
    }

    // [bottom, top, colour] or [bottom, top, colour, opacity at the bottom, opacity at the top].
    MapTheme::Wash ReadWash(const Fields& field) {
        const Color color = ReadColor(field.At(2));
        // The opacities scale the colour's own alpha: 0.5 on a colour with alpha 0.8 gives 0.4.
        // With three entries the colour stays as it is at both ends, and with more than three,
        // both opacities must be there.
        const auto faded = [&](std::size_t i) {
            return field.Size() > 3 ? color.WithAlpha(color.a * field.At(i).As<float>()) : color;
        };
        return {field.At(0).As<float>(), field.At(1).As<float>(), faded(3), faded(4)};
    }

    MapTheme::Layer ReadLayer(std::string_view name, Fields fields) {
        MapTheme::Layer layer{.name = std::string(name), .scatter = ReadScatter(fields)};
        const float parallax = fields.Get<float>("parallax");
        // The climb defaults to a value between 0.6 and 1: a parallax of 0.5 gives 0.8, and by the
        // formula below an order of kBackdrop + 200. A parallax of 1 gives a climb of 1 and
        // kBackdrop itself.
        layer.parallax = {parallax, fields.Get("climb", Lerp(kLeastClimb, 1, parallax))};
        // Unless it says otherwise, a layer that moves less is farther back.
        layer.order =
            fields.Get("order", sorting_order::kBackdrop + static_cast<int>(std::lround((1 - parallax) * 400)));
        fields.Read("y", layer.y);
        fields.Read("start", layer.start);
        fields.Read("additive", layer.additive);
        if (fields.Has("strip")) layer.strip = ReadLitPiece(fields.Member("strip"), fields);
        if (fields.Has("washes")) {
            const Fields washes = fields.Member("washes");
            for (std::size_t i = 0; i < washes.Size(); ++i) layer.washes.push_back(ReadWash(washes.At(i)));
        }
        // Washes are free to go with either, and a layer may consist of washes alone.
        if (layer.strip.sprite && !layer.scatter.pieces.empty())
            fields.Fail("a layer has a strip or sprites, not both");
        fields.RejectUnread();
        return layer;
    }

    MapTheme::Decoration ReadDecoration(Fields fields) {
        MapTheme::Decoration decoration{static_cast<MapTheme::Spot>(IndexOfName(fields.Member("spot"), kSpotNames)),
                                        ReadScatter(fields)};
        fields.RejectUnread();
        return decoration;
    }

    void ReadTerrain(Fields fields) {
        using Slot = std::pair<std::string_view, MapTheme::Piece*>;
        for (const auto& [key, piece] : {Slot{"fill", &theme_.fill},
                                         {"band", &theme_.band},
                                         {"lip", &theme_.lip},
                                         {"lipEnd", &theme_.lipEnd},
                                         {"wall", &theme_.wall},
                                         {"deck", &theme_.deck},
                                         {"deckEnd", &theme_.deckEnd},
                                         {"post", &theme_.post},
                                         {"pitWall", &theme_.pitWall},
                                         {"liquid", &theme_.liquid}}) {
            *piece = ReadPiece(fields.Member(key));
        }
        // Without this key the rope's sprite stays null, which makes MapScenery::DressPlatform use
        // posts.
        if (fields.Has("rope")) theme_.rope = ReadPiece(fields.Member("rope"));
        fields.Require("liquidDepths", theme_.liquidDepths);
        fields.Read("waves", theme_.waves);
        fields.RejectUnread();
    }

private:
    MapTheme& theme_;
    Fields colors_;
};

}  // namespace

MapTheme MapTheme::Read(std::string_view name) {
    const std::string_view file = name.substr(0, name.find('/'));
    // "cave/night" splits into "cave" and "night". A name without a slash gives an empty look; the
    // `min` keeps the start within the name, as `substr` throws beyond its end.
    const std::string_view look = name.substr(std::min(file.size() + 1, name.size()));
    const std::string where = fmt::format("assets/themes/{}.json", file);
    Json json = ReadMerged(file);
    // The patch is a Json of its own, because the next line erases the looks it was taken from.
    // They have to go before the RejectUnread at the end. In the merge, a null in the look removes
    // the key that it names.
    const Json patch = Fields(json, where).Member("looks").Member(look).Value();
    json.erase("looks");
    json.merge_patch(patch);

    Fields fields(json, fmt::format("{} ({})", where, look));
    MapTheme theme;
    fields.Require("atlas", theme.atlas);
    ThemeReader reader(theme, fields.Member("colors"));
    fields.Require("sky", theme.sky);
    if (theme.sky.size() < 2) fields.Fail("the sky needs two colours or more");
    // These two are read directly and not through ReadColor, so they can't refer to another colour
    // by name.
    theme.groundTint = fields.Member("colors").Get<Color>("ground");
    theme.propTint = fields.Member("colors").Get<Color>("props");
    reader.ReadTerrain(fields.Member("terrain"));
    Fields layers = fields.Member("layers"), decorations = fields.Member("decorations");
    for (const std::string_view key : layers.Keys()) theme.layers.push_back(reader.ReadLayer(key, layers.Member(key)));
    for (const std::string_view key : decorations.Keys())
        theme.decorations.push_back(reader.ReadDecoration(decorations.Member(key)));
    fields.RejectUnread();
    return theme;
}

std::vector<std::string> MapTheme::List() {
    std::vector<std::string> names;
    for (const std::string& file : Assets::List("themes", ".json")) {
        const Json json = ReadMerged(file);
        // ReadMerged keeps only the looks of the file itself, so those of a base are not listed
        // again under each theme built on it. The result has the form that Read takes.
        for (const auto& [look, patch] : json.at("looks").items()) names.push_back(fmt::format("{}/{}", file, look));
    }
    return names;
}

MapTheme::Piece MapTheme::FindPiece(std::string_view name) const {
    // For the atlas "cave" and the name "tiles/lip", this looks up "cave/tiles/lip" and
    // "cave/tiles/lip_glow".
    return {Sprites().Find(fmt::format("{}/{}", atlas, name)), Sprites().Find(fmt::format("{}/{}_glow", atlas, name))};
}

}  // namespace zentrix

/*
 * Paints what surrounds a map's terrain: the sky, the parallax layers and the props. Sky and
 * layers are meshes laid out around the camera and handed to a ParallaxScrolling, while props are
 * objects of their own at their places in the map. The layers draw on the shared random_, so
 * changing one layer's strip or scatter also changes what is painted after it.
 */
#include <fmt/core.h>

#include "battle/map/scenery.h"
#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/core/templates.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sorting_order.h"
#include "engine/graphics/sprite_renderer.h"
#include "scenes/map_scenery.h"

namespace zentrix {
namespace {

// How far from the camera the backdrop must reach: half a view, a cut of the camera and the widest piece.
constexpr float kReach = 24;
// The sky ends this far below the ground, behind the layers that fill the rest of the view.
constexpr float kSkyDepth = 1;

}  // namespace

void MapScenery::AddSky() {
    SceneObject& holder = root_.AddChild("Sky");
    holder.Add<ParallaxScrolling>().climbEffect = 1;
    SceneObject& background = holder.AddChild("Background");
    Mesh& sky = AddMesh(background, "Gradient", sorting_order::kSky);
    sky.blend = Blend::Opaque;
    background.Add<ScrollBackground>().render = &sky;

    const std::vector<Color>& colors = theme_.sky;
    // The colours share the span from kStandardSize down to kCameraHeight below zero, so n colours
    // make n - 1 bands: with three, each band is half the span. Flat bands of the first and last
    // colour close it above and below.
    const float step = (Camera::kStandardSize + MapFile::kCameraHeight) / static_cast<float>(colors.size() - 1);
    float top = Camera::kStandardSize;
    sky.AddGradient({{-kReach, top}, {kReach, kReach}}, colors.front(), colors.front());
    for (std::size_t i = 1; i < colors.size(); ++i, top -= step)
        sky.AddGradient({{-kReach, top - step}, {kReach, top}}, colors[i], colors[i - 1]);
    sky.AddGradient({{-kReach, top - kSkyDepth}, {kReach, top}}, colors.back(), colors.back());
}

void MapScenery::AddLayer(const MapTheme::Layer& layer) {
    Mesh& mesh = AddMesh(root_, layer.name, layer.order);
    mesh.blend = layer.additive ? Blend::Additive : Blend::Alpha;
    // A layer with parallax.y 1 sits at -2.1 whatever the map's height; one with 0 sits 2.1 below
    // the camera's lowest resting height, and values between blend the two.
    mesh.Object().localPosition.y = restHeight_ * (1 - layer.parallax.y) - MapFile::kCameraHeight;
    auto& scrolling = mesh.Object().Add<ParallaxScrolling>();
    scrolling.parallaxEffect = layer.parallax.x;
    scrolling.climbEffect = layer.parallax.y;

    // The stretch of the layer that passes the camera on its way through the map.
    const float pace = 1 - layer.parallax.x;
    // The 3 is the lead of the first view's centre over the start. With parallax.x 0.75 and a
    // start at 5, first is 2 and left is -22; a last edge at 105 gives a right of 50.25.
    const float first = (map_.start.x + 3) * pace;
    float left = first - kReach, right = map_.checkpoints.back().rightEdge * pace + kReach;
    if (layer.strip.sprite) {
        scrolling.length = layer.strip.sprite->WorldBox().Width();
        // A whole number of tiles on each side of zero, at least one more than kReach needs: tiles
        // 10 wide give ceil(3.4) = 4, so the strip runs from -40 to 40.
        right = scrolling.length * std::ceil(1 + kReach / scrolling.length);
        left = -right;
        AddStrip(mesh, layer.strip,
                 {.from = {left, layer.y}, .to = {right, layer.y}, .offset = random_.Real(0, scrolling.length)},
                 layer.scatter.tint);
    }
    Strew(mesh, layer.scatter, first + layer.start, right, [&layer](float, float) { return layer.y; });
    for (const MapTheme::Wash& wash : layer.washes)
        mesh.AddGradient({{left, wash.bottom}, {right, wash.top}}, wash.bottomColor, wash.topColor);
}

void MapScenery::AddProps() {
    SceneObject& props = root_.AddChild("Props");
    for (const MapFile::Placement& placed : map_.props) {
        const MapTheme::Piece piece = theme_.FindPiece("props/" + placed.type);
        if (!piece.sprite) throw ContentError(fmt::format("{}: the theme has no such prop", placed.where));
        SceneObject& prop = props.AddChild(placed.type);
        prop.localPosition = placed.position;
        Fields properties(*placed.properties, placed.where);
        const float scale = properties.Get("scale", 1.0f);
        prop.localScale = {properties.Get("mirror", false) ? -scale : scale, scale};
        // Has to follow both Get calls, or valid keys would still count as unread.
        properties.RejectUnread();

        // The glow is optional, and keeps the default colour where the piece itself takes the
        // theme's prop tint.
        for (const Sprite* sprite : {piece.sprite, piece.glow}) {
            if (!sprite) continue;
            auto& drawn = prop.Add<SpriteRenderer>();
            drawn.sprite = sprite;
            drawn.color = sprite == piece.sprite ? theme_.propTint : Color{};
            drawn.order = sorting_order::kBackProps + 10;
        }
        // A prop without a template of this name simply gets no effect.
        if (const std::string effect = "scenery/" + placed.type; Templates::Exists(effect)) {
            Templates::Instantiate(effect, &prop).Add<EnvirontmentEffect>();
        }
    }
    props.Add<AutoEnableSprite>().OnAuthoringCheck();
}

}  // namespace zentrix

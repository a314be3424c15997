/*
 * Draws a whole map as a contact sheet of neighbouring camera views and saves it as one picture.
 * Main reads the options, and DrawMap starts an offscreen game, loads the map, marks it up unless
 * told not to, and moves the camera along the rail one view width at a time. No frames are
 * stepped, so DrawMap itself activates the scenery and updates its layers for each view.
 * Exceptions end in main as one line on stderr and a failure code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "battle/map/map_controller.h"
#include "battle/map/scenery.h"
#include "data/data_param.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_rig.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/path.h"
#include "engine/graphics/sorting_order.h"
#include "engine/graphics/world_text.h"
#include "rigsheet/contact_sheet.h"
#include "scenes/game.h"
#include "scenes/map_loader.h"

namespace zentrix {
namespace {

// What the camera shows, in world units; kStandardSize is half the height.
constexpr Vec2 kView{2 * Camera::kStandardSize * Camera::kAspect, 2 * Camera::kStandardSize};
constexpr float kRulerStep = 5;

struct Options {
    int map = 0;
    std::string out;
    float zoom = 0.5f;
    int columns = 3;
    bool plain = false;
};

void AddLabel(std::string_view text, Vec2 position, Color color) {
    auto& label = World::Create("Label").Add<WorldText>();
    label.SetText(text);
    label.SetPosition(position);
    label.color = color;
    label.size = 26;
    label.order = sorting_order::kLabels;
}

// Takes the points by value, so that callers can move in a long path.
void AddLine(std::vector<Vec2> points, Color color) {
    auto& line = World::Create("Line").Add<LineRenderer>();
    line.points = std::move(points);
    line.startColor = line.endColor = color;
    line.width = 0.06f;
    line.order = sorting_order::kLabels;
}

// Marks what the player never sees: the checkpoints, the paths, the enemies' names and the file's x.
void Annotate(MapController& map, const CameraRail& rail) {
    const auto mark = [&rail](std::string_view text, float x, Color color) {
        // A view's height either way from the rail, so that the line crosses the picture from top
        // to bottom.
        AddLine({{x, rail.HeightAt(x) - kView.y}, {x, rail.HeightAt(x) + kView.y}}, color);
        AddLabel(text, {x, rail.HeightAt(x) + 4}, color);
    };
    for (const CameraZone* zone : map.checkpointZones) {
        mark("lock", zone->Position().x, Color::Hex(0xffd230));
        mark("edge", zone->RightEdge(), Color::Hex(0xff4a7a));
    }
    for (const Path* path : map.enemyPaths) {
        std::vector<Vec2> points;
        // Samples the curve every quarter unit: a path 1.1 long gets points at 0, 0.25, 0.5, 0.75
        // and 1.
        for (float distance = 0; distance < path->Length(); distance += 0.25f)
            points.push_back(path->PointAt(distance));
        AddLine(std::move(points), Color::Hex(0x5ff2ff));
    }
    for (const auto& enemy : map.Object().Find("Enemies")->Children())
        AddLabel(enemy->name, enemy->Position() + Vec2{0, 1.4f}, {});
    // A label every 5 world units, written in the file's hundredths: x = 5 reads "500".
    for (float x = 0; x < rail.points.back().x; x += kRulerStep)
        AddLabel(fmt::format("{:.0f}", x * 100), {x, rail.HeightAt(x) - 4.5f}, {});
}

void DrawMap(const Options& options) {
    // Declared before the game, so that the directory outlives it. The game object is not used by
    // name below but must live until the sheet is saved.
    const TempDir dataDir;
    const Game game({.dataDir = dataDir.Path(), .display = Display::Offscreen});
    auto& camera = World::Create("Camera").Add<Camera>();
    MapController& map = LoadMap(DataParam::indexStage, options.map);
    const CameraRail& rail = *map.Object().Get<CameraRail>();
    if (!options.plain) Annotate(map, rail);

    // Nothing else is stepped: the enemies stay where the map has put them.
    SceneObject& scenery = *map.Object().Find("Scenery");
    // Done by hand, as without steps nothing else would activate these components.
    scenery.ForEachComponentBelow([](Component& component) { component.OnFirstActivation(); });
    // The views are centred 3 units ahead of the place whose rail height they take; the loop below
    // subtracts the same 3.
    const float first = map.pointBeginPlayer->Position().x + 3;
    // The last view must reach the rail's end, and a view reaches half its width beyond its
    // centre, hence the 0.5. If the end is 3.2 widths past `first`, 3.7 rounds up to 4 views, the
    // last of which ends at 3.5 widths.
    const int views = static_cast<int>(std::ceil((rail.points.back().x - first) / kView.x + 0.5f));
    // Rows are rounded up: 7 views in 3 columns give (7 + 2) / 3 = 3.
    ContactSheet sheet(Rect::Around({}, kView), options.zoom, options.columns,
                       (views + options.columns - 1) / options.columns);
    for (int view = 0; view < views; ++view) {
        const float x = first + static_cast<float>(view) * kView.x;
        const Vec2 center{x, rail.HeightAt(x - 3)};
        // The camera moves first, then the layers and backgrounds are updated, then the view is
        // captured; in another order a view would show the scenery as placed for the one before.
        camera.SetPosition(center);
        for (auto* layer : scenery.GetAllBelow<ParallaxScrolling>()) layer->OnFrame(0);
        for (auto* background : scenery.GetAllBelow<ScrollBackground>()) background->OnAfterFrame(0);
        sheet.Capture("", center);
    }
    sheet.Save(options.out);
}

int Main(int argc, char** argv) {
    CLI::App cli("Draws a whole map, view after view, into one picture.", "mapsheet");
    cli.failure_message(CLI::FailureMessage::help);
    Options options;
    // Writes straight into the game's global, which DrawMap passes to LoadMap.
    cli.add_option("CHAPTER", DataParam::indexStage)->required();
    cli.add_option("MAP", options.map)->required();
    cli.add_option("OUT", options.out, "The PNG to write")->required();
    cli.add_option("--zoom", options.zoom, "1 is the size of the game's window")->capture_default_str();
    // DrawMap divides by the columns, so zero must be refused here.
    cli.add_option("--columns", options.columns, "Views to a row")->check(CLI::PositiveNumber)->capture_default_str();
    cli.add_flag("--plain", options.plain, "Only what the player sees");
    // Returns from Main with CLI11's own exit code on --help or on bad arguments.
    CLI11_PARSE(cli, argc, argv);
    DrawMap(options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zentrix

int main(int argc, char** argv) {
    try {
        return zentrix::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "mapsheet: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

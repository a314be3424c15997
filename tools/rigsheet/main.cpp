// Renders a rig's animations, or templates over time, to a contact sheet.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "contact_sheet.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/platform/application.h"

namespace zentrix {
namespace {

// `seconds` counts only for templates, as a rig's row takes its length from its last animation. A
// `reach` of 0 means that the visible area is measured.
struct Options {
    std::vector<std::string> names;
    std::string out;
    std::vector<std::string> skins;
    std::vector<std::string> animations;
    bool templates = false;
    bool sweepAim = false;
    float seconds = 1;
    float reach = 0;
    float zoom = 1;
    int frames = 8;
};

// `start` makes a new subject on each call. Render plays every row twice, so it must give the same
// thing both times.
struct Row {
    std::string label;
    float seconds = 0;
    std::function<SceneObject&()> start;
};

// `layers` is "run+fire": one animation for each track, of which the last sets the row's length.
Row RigRow(const std::string& rig, const std::string& skin, const std::string& layers) {
    std::vector<AnimationRef> tracks;
    for (const std::string_view name : SplitText(layers, '+')) tracks.emplace_back(name);
    // For "run+fire", run goes on track 0 and fire on track 1, and fire sets the length. A name
    // that the rig lacks gives a length of 0, so all cells show the same moment.
    const Rig::Animation* last = Rigs::Load(rig).FindAnimation(tracks.back());
    return {skin.empty() ? layers : skin + " " + layers, last ? last->timeline.duration : 0, [=]() -> SceneObject& {
                auto& skeleton = World::Create(rig).Add<SkeletonAnimation>();
                skeleton.SetRig(rig);
                if (!skin.empty()) skeleton.SetSkin(skin);
                for (int i = 0; i < std::ssize(tracks); ++i) skeleton.SetAnimation(i, tracks[i], false);
                // Poses the skeleton at once, because the first cell of a rig is looked at before
                // any step of the game.
                skeleton.OnAnimate(0);
                return skeleton.Object();
            }};
}

std::vector<Row> RowsFor(const Options& options) {
    std::vector<Row> rows;
    for (const std::string& name : options.names) {
        if (options.templates) {
            // The label is the part after the last slash. Without one, rfind gives npos, and npos
            // + 1 is 0, which keeps the whole name.
            rows.push_back({name.substr(name.rfind('/') + 1), options.seconds,
                            [name]() -> SceneObject& { return Templates::Instantiate(name); }});
            continue;
        }
        std::vector<std::string> animations = options.animations;
        if (animations.empty()) {
            for (const Rig::Animation& each : Rigs::Load(name).animations) animations.emplace_back(each.name.Name());
        }
        // An empty entry makes the loop below run once for a rig without animations. The single
        // empty skin does the same when no skins are given, and RigRow then leaves the skin unset.
        if (animations.empty()) animations.emplace_back();
        for (const std::string& skin : options.skins.empty() ? std::vector<std::string>(1) : options.skins) {
            for (const std::string& layers : animations) rows.push_back(RigRow(name, skin, layers));
        }
    }
    return rows;
}

// Plays a row and calls `look` with a label at each of its moments.
void Play(const Row& row, const Options& options, const std::function<void(SceneObject&, std::string)>& look) {
    SceneObject& subject = row.start();
    SceneObject& marker = subject.AddChild("Marker");
    auto* aiming = options.sweepAim ? subject.Get<SkeletonAnimation>() : nullptr;
    if (aiming) aiming->aimTarget = &marker;

    for (int cell = 0, frame = 0; cell < options.frames; ++cell) {
        // Runs from 0 in the first cell to 1 in the last. The lower limit of 1 avoids dividing by
        // zero when a row has a single cell.
        const float share = static_cast<float>(cell) / static_cast<float>(std::max(options.frames - 1, 1));
        // An effect does most in its first moments, so its cells crowd there.
        const float time = row.seconds * (options.templates ? share * share : share);
        // Squaring puts the fifth of 8 cells at 0.33 of the length where a rig has 0.57. A
        // template also gets at least one step before its first cell and two before its second,
        // and so on, however close together the times are.
        const int due =
            std::max(static_cast<int>(std::lround(time * Time::kFrameRate)), options.templates ? cell + 1 : 0);
        // `frame` carries over from cell to cell, so only the steps still missing are run.
        for (; frame < due; ++frame) Application::Get().Step();
        if (aiming) {
            // The marker goes to the side that the rig faces, on an arc of radius 6 around a point
            // 1 above the subject's origin. Halfway the angle is 0, which puts it at 6, 1 or -6,
            // 1.
            const float ahead = aiming->GetRig().toInterface.xAxis.x > 0 ? 6 : -6;
            marker.localPosition = Vec2{0, 1} + Vec2::FromDegrees(Lerp(-85, 85, share)) * Vec2{ahead, 6};
            // Poses again without moving time on, so that the picture shows the aim at the
            // marker's new place.
            aiming->OnAnimate(0);
        }
        // Tells the time really stepped, which can differ from the time asked for by rounding to
        // whole frames.
        const std::string moment = fmt::format("{:.2f}", static_cast<float>(frame) * Time::kFrame);
        look(subject, cell == 0 ? row.label : moment);
    }
    // Otherwise this subject would stand in the pictures of the next row.
    subject.Destroy();
}

void Render(const Options& options) {
    // Declared before the application, so that the folder is removed only after the application
    // has shut down.
    const TempDir dataDir;
    const Application app({.dataDir = dataDir.Path(), .display = Display::Offscreen});
    const Tracked listener;
    // Faults are only printed and do not change the exit code, whereas an exception ends the run
    // with 1.
    Log::faulted.Connect(listener, [](std::string_view fault) { fmt::print(stderr, "rigsheet: {}\n", fault); });
    // Capture moves and scales Camera::main, so a camera must exist.
    World::Create("Camera").Add<Camera>();

    const std::vector<Row> rows = RowsFor(options);
    Rect bounds;
    for (const Row& row : rows) {
        // A first pass through all rows only measures, since every cell of the sheet shares one
        // size and scale. It joins the boxes of the drawables that are on at each moment, leaving
        // out boxes of negative width.
        Play(row, options, [&bounds](SceneObject& subject, const std::string&) {
            for (const Drawable* drawable : subject.GetAllBelow<Drawable>()) {
                const Rect box = drawable->WorldBounds();
                if (drawable->IsOn() && box.Width() >= 0) bounds = bounds.Including(box.min).Including(box.max);
            }
        });
    }
    // Replaces what was measured: a reach of 2 shows -2 to 2 on both axes.
    if (options.reach > 0) bounds = Rect{}.Grown(options.reach);
    ContactSheet sheet(bounds.Grown(0.05f), options.zoom, options.frames, static_cast<int>(rows.size()));
    for (const Row& row : rows) {
        Play(row, options, [&sheet](SceneObject&, std::string label) { sheet.Capture(std::move(label)); });
    }
    sheet.Save(options.out);
}

}  // namespace
}  // namespace zentrix

int main(int argc, char** argv) {
    zentrix::Options options;
    CLI::App cli("Renders animations to a contact sheet, one row each.");
    // Takes a single argument, such as "a,b", and splits it at the commas. If it could take more,
    // it would compete with `out` for the next one.
    cli.add_option("names", options.names, "Rigs, separated by commas")
        ->required()
        ->delimiter(',')
        ->allow_extra_args(false);
    cli.add_option("out", options.out, "The PNG file to write")->required();
    cli.add_option("--skin", options.skins, "Skins, separated by commas")->delimiter(',');
    cli.add_option("--anim", options.animations, "Animations, separated by commas; run+fire layers two")
        ->delimiter(',');
    cli.add_flag("--aim", options.sweepAim, "Sweep the aim marker from below to above along each row");
    cli.add_flag("--template", options.templates, "The names are templates that hold only the engine's components");
    cli.add_option("--seconds", options.seconds, "How long a template is watched");
    cli.add_option("--reach", options.reach, "Show this many world units around the origin, in place of everything");
    // With no cells in a row there would be nothing to draw, so 0 is refused here.
    cli.add_option("--frames", options.frames, "Cells in a row")->check(CLI::PositiveNumber);
    cli.add_option("--zoom", options.zoom, "1 is the size in a 1280 x 720 window")->check(CLI::PositiveNumber);
    // Returns from main by itself after a request for help or a wrong option.
    CLI11_PARSE(cli, argc, argv);
    try {
        zentrix::Render(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "rigsheet: {}\n", error.what());
        return 1;
    }
}

/*
 * Owns the engine's systems and drives them from start to shutdown. Run turns elapsed time into
 * frames: for each it calls Step, which advances input, scenes, physics and component hooks in a
 * fixed order, and then it draws and presents once per round. A signal, a closed window or a
 * request to quit ends the loop between rounds, while broken content ends it with an exception.
 */
#include "engine/platform/application.h"

#include <csignal>

#include "engine/animation/rig.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_library.h"
#include "engine/graphics/text_fonts.h"
#include "engine/graphics/text_glyphs.h"
#include "engine/physics/physics.h"
#include "engine/platform/engine_components.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/host.h"
#include "engine/platform/input.h"
#include "engine/platform/scene_manager.h"
#include "engine/platform/window.h"
#include "engine/storage/store.h"
#include "engine/ui/ui_system.h"

namespace zentrix {
namespace {

// A signal handler may do little more than write a flag of this type; the loop in Run reads it.
volatile std::sig_atomic_t toldToEnd = 0;

// Null for Display::None, and then there is no renderer either: Step works without them and Draw
// does nothing, but Run needs both.
std::unique_ptr<Window> OpenWindow(Display display) {
    if (display == Display::None) return nullptr;
    return std::make_unique<Window>(std::string(Application::kName), display == Display::Offscreen,
                                    display == Display::Fullscreen);
}

}  // namespace

// They end in the reverse order, so the world's objects can use every other system to the last.
struct Application::Systems : Tracked {
    explicit Systems(const AppOptions& options)
        : store(options.dataDir),
          window(OpenWindow(options.display)),
          host(options.host, options.display == Display::Offscreen ? nullptr : window.get()),
          audio(options.sound) {}

    Store store;

    std::unique_ptr<Window> window;
    // Built on the window's native handle, so it has to stay below the window, to be made after it
    // and destroyed before it.
    std::unique_ptr<Renderer> renderer = window ? std::make_unique<Renderer>(window->Native()) : nullptr;
    SpriteLibrary sprites;
    Stage stage;
    Fonts fonts;
    GlyphCache glyphs;
    UiSystem ui;
    Rigs rigs;

    Host host;

    Input input;

    // Stands above physics, whose constructor registers its component types with Templates.
    Templates templates;

    Physics physics;

    Audio audio;

    SceneManager scenes;

    World world;
};

Application::Application(const AppOptions& options) : systems_(std::make_unique<Systems>(options)) {
    Log::Open(options.dataDir + "/zentrix.log");
    // The store was opened before the log, so what went wrong there is kept by it and written only
    // now.
    if (const std::string& mishap = systems_->store.Mishap(); !mishap.empty()) Log::Warning("{}", mishap);
    Time::Reset();
    Random::Seed(options.seed);
    systems_->scenes.unloading.Connect(*systems_, [] { Sprites().ReleasePages(); });
    RegisterEngineComponents();
}

Application::~Application() {
    systems_->world.RunQuit();
    // After the quit hooks, so that what they put in the store is written too.
    systems_->store.Flush();
    // An exception that left a destructor would end the program at once, before the systems and
    // the log are closed.
    Guarded([this] { systems_->scenes.unloading.Raise(); });
    systems_.reset();
    Log::Close();
}

void Application::Step() {
    Systems& s = *systems_;
    Time::BeginFrame();
    Clock::AdvanceFrame();
    const float deltaTime = Time::Delta();

    s.scenes.ApplyPendingLoad();
    s.input.BeginFrame();
    s.host.DeliverMessages();

    // Run before and after the pointers are routed: first for objects that the load or the
    // messages made, then for those made in answer to a pointer.
    s.world.RunFirstActivations();
    s.ui.RoutePointers();
    s.world.RunFirstActivations();
    // While time stands still, bodies and contacts rest, but the frame hooks below still run with
    // a delta of 0. Otherwise physics takes one step of the frame's own length, after OnFixedStep,
    // so forces added there count at once.
    if (deltaTime > 0) {
        s.world.RunStep(&Component::OnFixedStep, deltaTime);
        s.physics.Step(deltaTime);
    }
    s.world.RunStep(&Component::OnFrame, deltaTime);
    s.world.RunTasks();
    s.world.RunStep(&Component::OnAnimate, deltaTime);
    s.world.RunStep(&Component::OnAfterFrame, deltaTime);
    // Objects made by the hooks above are activated before the view tests and the drawing.
    s.world.RunFirstActivations();
    s.stage.RunViewTests();

    s.world.EndFrame();
}

void Application::Draw() {
    Systems& s = *systems_;
    if (!s.renderer) return;
    s.window->KeepWithinLargest();
    s.renderer->BeginFrame();
    s.glyphs.BeginFrame(*s.renderer);
    s.stage.Draw(*s.renderer);
    s.ui.Draw(*s.renderer);
    s.renderer->EndFrame();
}

void Application::Run() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { toldToEnd = 1; });

    Systems& s = *systems_;
    const std::function<Vec2(Vec2)> toInterface = [&s](Vec2 point) { return s.renderer->WindowToInterface(point); };
    std::string brokenContent;
    // Declared after brokenContent, so it goes first, and the connection tied to it does not
    // outlast the string that the handler writes to.
    const Tracked whileRunning;
    Log::contentFailed.Connect(whileRunning, [&brokenContent](std::string_view what) {
        // Only the first failure is kept, as later ones may merely follow from it.
        if (brokenContent.empty()) brokenContent = what;
    });

    FramePacer pacer;
    while (!toldToEnd && !quitting_) {
        const int frames = pacer.WaitForFrames();
        if (!s.window->PumpEvents(s.input, toInterface)) return;
        // After a delay several steps share one drawing: 3 frames due give three steps and one
        // picture.
        for (int i = 0; i < frames; ++i) Step();
        Draw();
        s.renderer->Present();
        // Thrown from here rather than from the handler, so the round is finished and shown first.
        if (!brokenContent.empty()) throw ContentError(brokenContent);
    }
}

}  // namespace zentrix

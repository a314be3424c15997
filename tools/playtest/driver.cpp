/*
 * Runs the game frame by frame and plays it through the same input queue and visible buttons that
 * a player would use. The game starts on first need: whatever touches it goes through App, which
 * creates it if there is none. Time passes only in Step, so waits, key presses and drags are all
 * counted in frames and come down to it. What cannot be done, such as tapping a missing button,
 * ends in a PlayError.
 */
#include "playtest/driver.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/scene_manager.h"

namespace zentrix {
namespace {

constexpr float kMaxSceneWait = 20;

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Time::kFrameRate));
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    // The temporary directory belongs to the driver and not to the game, so the data outlasts a
    // Restart.
    if (options_.dataDir.empty()) options_.dataDir = tempDir_.emplace().Path();
    host_.logQueries = options_.start == Start::BridgeDemo;
    Log::faulted.Connect(*this, [this](std::string_view fault) { faults_.emplace_back(fault); });
}

Driver::~Driver() = default;

Application& Driver::App() {
    if (!game_) {
        // Each start draws differently, as it does for a player, yet the whole run follows from one seed.
        game_ = std::make_unique<Game>(AppOptions{.dataDir = options_.dataDir,
                                                  .display = options_.draw ? options_.display : Display::None,
                                                  .seed = options_.seed + (starts_++ << 32),
                                                  .host = &host_},
                                       options_.start);
    }
    return game_->App();
}

void Driver::Quit() {
    game_.reset();
}

void Driver::Restart() {
    Quit();
    UntilScene("menu");
}

void Driver::Step(int frames) {
    Application& app = App();
    for (int i = 0; i < frames; ++i) {
        stepping.Raise();
        app.Step();
        stepped.Raise();
    }
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
    App();
    // The condition is tested before each step and once more after the last, so a limit of zero
    // still tests it once without a step.
    for (int left = FramesIn(maxSeconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void Driver::UntilScene(std::string_view name) {
    if (!WaitUntil([name] { return SceneManager::ActiveName() == name; }, kMaxSceneWait)) {
        throw PlayError(fmt::format("the scene \"{}\" did not come", name));
    }
}

void Driver::Press(Key key, float seconds) {
    SetKey(key, true);
    // The key stays down for at least one frame, however short the time, so that the game gets to
    // see it. The step after the release does the same for letting go.
    Step(std::max(FramesIn(seconds), 1));
    SetKey(key, false);
    Step();
}

void Driver::SetKey(Key key, bool down) {
    App();
    Input::Get().PushKey(key, down);
}

void Driver::Pointer(PointerEvent::Kind kind, Vec2 point, int finger) {
    App();
    Input::Get().PushPointer({kind, finger, point});
}

void Driver::TapAt(Vec2 point) {
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Pointer(PointerEvent::Kind::Down, from);
    Step();
    // With no seconds there are no frames, so the loop and its division are skipped, and a tap is
    // just down and up a frame apart. Otherwise the last move has the fraction 1 and lands on the
    // end point.
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        Pointer(PointerEvent::Kind::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Pointer(PointerEvent::Kind::Up, to);
    Step();
}

std::vector<UiSystem::VisibleText> Driver::Texts() {
    App();
    return UiSystem::Get().VisibleTexts();
}

std::vector<UiSystem::PressableButton> Driver::Buttons() {
    App();
    return UiSystem::Get().PressableButtons();
}

bool Driver::Sees(std::string_view partOfText) {
    return std::ranges::any_of(Texts(), [&](const auto& seen) { return seen.text.find(partOfText) != seen.text.npos; });
}

std::optional<Vec2> Driver::PointOf(std::string_view button) {
    for (const auto& [name, label, point] : Buttons()) {
        // Either the name or the label will do, and the first match wins when several buttons
        // share one.
        if (name == button || label == button) return point;
    }
    return std::nullopt;
}

void Driver::Tap(std::string_view button) {
    const std::optional<Vec2> point = PointOf(button);
    if (!point) throw PlayError(fmt::format("no button \"{}\" can be pressed", button));
    // The result is not looked at: after a second the tap is made anyway, at the point found
    // before the wait.
    WaitUntil([&] { return !UiSystem::Get().WouldIgnoreTap(*point); }, 1);
    TapAt(*point);
}

void Driver::Shot(const std::string& file) {
    if (!options_.draw) throw PlayError(fmt::format("{}: this run does not draw", file));
    App().Draw();
    Renderer::Get().SaveScreenshot(file);
}

}  // namespace zentrix

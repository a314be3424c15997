#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace zentrix {

class HostActivity;

enum class Display {
    None,       // The simulation alone.
    Offscreen,  // Draws when asked to, for screenshots.
    Window,
    Fullscreen,
};

struct AppOptions {
    std::string dataDir;
    Display display = Display::None;
    bool sound = false;
    std::uint64_t seed = 1;
    HostActivity* host = nullptr;  // Must outlive the application.
};

// Owns the engine's systems and runs the frame. One exists at a time; ending it quits as a closed window does.
class Application : public Service<Application> {
public:
    static constexpr std::string_view kName = "Zentrix";
    static constexpr std::string_view kVersion = "1.0.0";
    static constexpr std::string_view kIdentifier = "com.zentrix.game";

    // Throws, with one line for the player, if the store or the window cannot be opened.
    explicit Application(const AppOptions& options);
    ~Application();

    // One frame of the simulation.
    void Step();
    void Draw();
    // Steps and draws in real time until the window is closed or the process is told to end.
    void Run();
    // Makes Run return after this frame.
    static void Quit() { Get().quitting_ = true; }
    bool IsQuitting() const { return quitting_; }

private:
    struct Systems;

    std::unique_ptr<Systems> systems_;
    bool quitting_ = false;
};

}  // namespace zentrix

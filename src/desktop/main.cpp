#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "desktop/stand_in_host.h"
#include "engine/storage/store.h"
#include "scenes/game.h"

namespace zentrix {
namespace {

// An empty XDG_DATA_HOME counts as unset. With no HOME either, the folder is
// ./.local/share/zentrix below the working directory.
std::string DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fmt::format("{}/zentrix", data);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/zentrix", home ? home : ".");
}

int Main(int argc, char** argv) {
    // The game gets only the host's address, so the host is declared first and destroyed last.
    StandInHost host(VideoPolicy::Card);
    AppOptions options{.dataDir = DefaultDataDir(), .sound = true, .seed = std::random_device()(), .host = &host};
    bool fullscreen = false;
    bool bridgeDemo = false;

    CLI::App cli("Zentrix, a side-scrolling run-and-gun game.", "zentrix");
    cli.failure_message(CLI::FailureMessage::help);
    cli.set_version_flag("--version", fmt::format("{} {}", Application::kName, Application::kVersion));
    cli.add_flag("--fullscreen", fullscreen, "Start on the whole screen (F11 switches)");
    cli.add_flag("--bridge-demo", bridgeDemo, "Start in the demonstration of the publisher's bridge");
    cli.add_option("--data-dir", options.dataDir, "Folder of the save and the log")->type_name("DIR");
    // The macro returns from this function on a parse error, --help or --version, so no game is
    // built then.
    CLI11_PARSE(cli, argc, argv);
    options.display = fullscreen ? Display::Fullscreen : Display::Window;
    host.logQueries = bridgeDemo;

    Game game(options, bridgeDemo ? Start::BridgeDemo : Start::Game);
    if (const std::string& mishap = Store::Get().Mishap(); !mishap.empty()) fmt::print(stderr, "zentrix: {}\n", mishap);
    game.App().Run();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zentrix

int main(int argc, char** argv) {
    try {
        return zentrix::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zentrix: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

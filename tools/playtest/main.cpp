#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/clock.h"
#include "playtest/script.h"

namespace zentrix {
namespace {

int Main(int argc, char** argv) {
    CLI::App cli("Plays Zentrix without a window, as a player would, and reports in JSON lines.", "playtest");
    cli.failure_message(CLI::FailureMessage::help);
    cli.require_subcommand(1)->fallthrough();
    DriverOptions options;
    cli.add_option("--seed", options.seed, "Seed of all random draws")->capture_default_str();
    cli.add_option("--data-dir", options.dataDir, "Folder of the save (default: a fresh temporary one)");
    int exitCode = EXIT_SUCCESS;

    std::string file;
    CLI::App* script = cli.add_subcommand("script", "Runs the lines of a script from the start of the game");
    script->add_option("FILE", file, "The script, or - for standard input")->required();
    script->callback([&] { exitCode = RunScript(options, file); });

    // A run must not depend on the day on which it is made.
    Clock::Set(DateTime::Of(2027, 3, 5, 12));
    CLI11_PARSE(cli, argc, argv);
    return exitCode;
}

}  // namespace
}  // namespace zentrix

int main(int argc, char** argv) {
    try {
        return zentrix::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

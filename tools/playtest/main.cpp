/*
 * Reads the command line of the tool and runs exactly one of its commands. Main binds the options
 * to local variables and gives each command a callback; parsing fills the variables and then calls
 * back the chosen command, which leaves its exit code in exitCode. Within and FailureMessage shape
 * how bad values are refused and told. Outside address-sanitizer builds, the operators new and
 * delete below serve the whole program, and main turns an escaping standard exception into a
 * message and a failure code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "playtest/bench.h"
#include "playtest/campaign/campaign.h"
#include "playtest/level.h"
#include "playtest/monkey.h"

#include "playtest/screens.h"
#include "playtest/script.h"

namespace zentrix {
namespace {

// Refuses what does not read whole as a T from `least` to `most`; a NaN is never in between.
template <typename T>
CLI::Validator Within(T least, T most, const std::string& expected) {
    // The bounds and the text are captured by copy, because the validator lives on in the option
    // after this call. CLI11 takes an empty answer as a pass.
    return {[=](const std::string& text) -> std::string {
                T value{};
                // from_chars stops at the first character that does not fit, so 12x ends before
                // the x and is refused. It skips no blanks, takes no minus for an unsigned T and
                // reports a number too large for T as an error.
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                const bool within =
                    error == std::errc() && end == text.data() + text.size() && value >= least && value <= most;
                return within ? "" : fmt::format("\"{}\" is not {}", text, expected);
            },
            expected};
}

// A value that cannot be used is told in one line; any other mistake shows the help of its command.
std::string FailureMessage(const CLI::App* app, const CLI::Error& error) {
    if (dynamic_cast<const CLI::ValidationError*>(&error) || dynamic_cast<const CLI::ConversionError*>(&error)) {
        return fmt::format("playtest: {}\n", error.what());
    }
    return CLI::FailureMessage::help(app, error);
}

void AddLevelOptions(CLI::App& command, LevelOptions& options) {
    // The transformer takes its own copy, so the map may be local. W7 becomes 6, which PrepareSave
    // raises again to item number 7.
    const std::map<std::string, int> guns = {{"W1", 0}, {"W2", 1}, {"W3", 2}, {"W4", 3},
                                             {"W5", 4}, {"W6", 5}, {"W7", 6}};
    // Here play means playToTheLast, not the Policy::play that Fight takes by default.
    const std::map<std::string, Policy> policies = {{"play", Policy::playToTheLast},
                                                    {"idle", Policy::idle},
                                                    {"taps", Policy::taps},
                                                    {"newcomer", Policy::newcomer}};
    command.add_option("--chapter", options.level.chapter)->required()->check(CLI::Range(0, 2));
    command.add_option("--map", options.level.map)->required()->check(CLI::Range(0, 7));
    command.add_option("--mode", options.level.mode, "Normal, hard, super hard")->check(CLI::Range(0, 2));
    command.add_option("--hero", options.level.hero)->check(CLI::Range(0, 1));
    command.add_option("--weapon", options.level.gun)->transform(CLI::CheckedTransformer(guns));
    // Left out, the field keeps its -1, and OutfitFor works the wins out from the mode, chapter
    // and map. The check refuses a -1 that is typed.
    command.add_option("--outfit", options.level.outfit, "The gear owned after so many wins")
        ->check(CLI::NonNegativeNumber);
    command.add_option("--policy", options.policy)->transform(CLI::CheckedTransformer(policies));
    command.add_option("--shots", options.shotsDir, "Folder for a PNG every few seconds");
    command.add_option("--every", options.secondsPerShot, "Seconds between two shots")
        ->check(Within(Time::kFrame, kLongestWait, "seconds from one frame (1/60) to a day (86400)"))
        ->capture_default_str();
}

int Main(int argc, char** argv) {
    CLI::App cli("Plays Zentrix without a window, as a player would, and reports in JSON lines.", "playtest");
    cli.failure_message(FailureMessage);
    // Must come before add_subcommand, since a subcommand copies the fallthrough setting when it
    // is made. Fallthrough lets a main option stand after the command, as in playtest level --seed
    // 7.
    cli.require_subcommand(1)->fallthrough();
    DriverOptions options;
    using Seed = decltype(options.seed);
    cli.add_option("--seed", options.seed, "Seed of all random draws")
        ->check(Within<Seed>(0, std::numeric_limits<Seed>::max(),
                             fmt::format("a whole number from 0 to {}", std::numeric_limits<Seed>::max())))
        ->capture_default_str();
    cli.add_option("--data-dir", options.dataDir, "Folder of the save (default: a fresh temporary one)");
    int exitCode = EXIT_SUCCESS;

    // Shared by script and screens, which never run together.
    std::string file;
    CLI::App* script = cli.add_subcommand("script", "Runs the lines of a script from the start of the game");
    script->add_option("FILE", file, "The script, or - for standard input")->required();
    script->callback([&] { exitCode = RunScript(options, file); });

    LevelOptions levelOptions;
    CLI::App* level = cli.add_subcommand("level", "Plays one map with the bot, in the gear that a player owns by then");
    AddLevelOptions(*level, levelOptions);
    level->callback([&] { exitCode = RunLevel(options, levelOptions); });

    Spending spending = Spending::everything;
    const std::map<std::string, Spending> spendings = {{"everything", Spending::everything},
                                                       {"all-but-the-gun", Spending::allButTheGun},
                                                       {"nothing", Spending::nothing}};
    CLI::App* campaign = cli.add_subcommand("campaign", "Plays the normal mode from an empty save, through the menus");
    campaign->add_option("--improve", spending)->transform(CLI::CheckedTransformer(spendings));
    campaign->callback([&] { exitCode = RunCampaign(options, spending); });

    std::int64_t frames = 0;
    // A day is 86400 s, and at 60 frames a second that is 5184000 frames.
    constexpr auto kMostFrames = static_cast<std::int64_t>(kLongestWait) * Time::kFrameRate;
    CLI::App* monkey = cli.add_subcommand("monkey", "Plays at random through every scene");
    monkey->add_option("--frames", frames)
        ->required()
        ->check(Within<std::int64_t>(0, kMostFrames,
                                     fmt::format("a number of frames from 0 to a day's ({})", kMostFrames)));
    monkey->callback([&] { exitCode = RunMonkey(options, frames); });

    CLI::App* bench = cli.add_subcommand("bench", "Measures the busiest fight of each chapter");
    // The flag is handled with the other options, before the command's callback passes them to
    // RunBench.
    bench->add_flag_callback(
        "--window", [&] { options.display = Display::Window; }, "Draw in a real window");
    bench->callback([&] { exitCode = RunBench(options); });

    CLI::App* screens = cli.add_subcommand("screens", "Writes a picture of every screen, tab and pop-up");
    screens->add_option("DIR", file, "Where the pictures go")->required();
    screens->callback([&] { exitCode = RunScreens(options, file); });

    // A run must not depend on the day on which it is made.
    Clock::Set(DateTime::Of(2027, 3, 5, 12));
    // Bad arguments and requests for help return from Main inside this macro. Other exceptions,
    // such as a PlayError from a command, pass through to main.
    CLI11_PARSE(cli, argc, argv);
    return exitCode;
}

}  // namespace
}  // namespace zentrix

#ifndef __SANITIZE_ADDRESS__
// Counts allocations for the benchmark. The sanitizer has operators of its own, which are left in place.
void* operator new(std::size_t size) {
    ++zentrix::heapAllocations;
    // malloc may give null for 0 bytes, which would read here as a lack of memory, so at least 1
    // is asked for.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// Has to match the operator new above, whose memory comes from malloc.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

int main(int argc, char** argv) {
    try {
        return zentrix::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

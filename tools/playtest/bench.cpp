/*
 * Measures what the game costs in time, drawing, allocations and heap, and prints it as JSON
 * lines. For each chapter RunBench finds the busiest stretch among its maps' fights, then plays
 * that fight again with drawing on. After that come the menus, the heap's growth over many trips
 * into levels, and the time a save takes. The largest value of each chapter figure is kept and
 * goes to Finish with the heap and save figures. Each Driver is gone before the next is made, and
 * every measurement that draws works on its own copy of the options.
 */
#include "playtest/bench.h"

#include <malloc.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <numeric>

#include "battle/scene_flow.h"
#include "data/data_utils.h"
#include "data/tables.h"
#include "enemies/base/enemy_manager.h"
#include "engine/core/time.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/scene_manager.h"
#include "playtest/fight.h"
#include "playtest/level_start.h"
#include "playtest/report.h"

namespace zentrix {
namespace {

// Fifteen seconds of frames: the length of the stretch compared between fights and drawn in the
// replay.
constexpr std::size_t kFightFrames = 15 * Time::kFrameRate;
constexpr int kTrips = 50;
constexpr int kFlushes = 200;

// Of this thread, so that other work on the machine does not count.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Of the whole process, with the threads that a software rasteriser draws in.
double ProcessMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// From a steady clock with an arbitrary start, so only differences mean anything.
double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a copy, as sorting would lose the frames' order for the caller. The rank is rounded down:
// of 200 values, the 99th percentile is at index 199 * 99 / 100 = 197, the third largest. With no
// values, at() throws.
double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

// The cost of each frame of the game alone, without the bot, and what of it the enemy manager's pass allocates.
struct Meter : Tracked {
    // The enemy manager must exist already, so a Meter is made after EnterLevel. Make it after the
    // driver too, so that it goes first.
    explicit Meter(Driver& driver) {
        driver.stepping.Connect(*this, [this] {
            // Opens the frame's entry, to which the manager's passes add. It comes before the
            // counter is read, so that the vector's own growth is not charged to the game.
            managerAllocations.push_back(0);
            allocationsBefore = heapAllocations;
            msBefore = ThreadMs();
        });
        driver.stepped.Connect(*this, [this] {
            // The clock is read first and the allocations are counted before their push_back,
            // which keeps the bookkeeping out of both figures.
            const double ms = ThreadMs() - msBefore;
            allocations.push_back(static_cast<double>(heapAllocations - allocationsBefore));
            stepMs.push_back(ms);
        });
        EnemyManager& manager = *EnemyManager::instance;
        manager.passing.Connect(*this, [this] { managerBefore = heapAllocations; });
        // Adds rather than sets, so several passes in one frame are summed.
        manager.passed.Connect(
            *this, [this] { managerAllocations.back() += static_cast<double>(heapAllocations - managerBefore); });
    }

    std::vector<double> stepMs;
    std::vector<double> allocations;
    std::vector<double> managerAllocations;
    double msBefore = 0;
    std::int64_t allocationsBefore = 0;
    std::int64_t managerBefore = 0;
};

// The costliest stretch found so far. `firstFrame` counts from the start of the fight, not of the
// level's loading. `allocationsPerFrame` is a mean, while `enemyManagerAllocations` is the total
// over the stretch.
struct BusyFight {
    LevelChoice level;
    std::size_t firstFrame = 0;
    double totalMs = 0;
    std::vector<double> stepMs;
    double allocationsPerFrame = 0;
    double enemyManagerAllocations = 0;
};

BusyFight FindBusiestFight(const DriverOptions& options, int chapter) {
    BusyFight busiest;
    for (int map = 0; map < kMapsPerChapter; ++map) {
        const LevelChoice level{.chapter = chapter, .map = map, .mode = 1};
        // A new driver for each map, so that no fight starts from what the last one left behind.
        Driver driver(options);
        PrepareSave(driver, level);
        EnterLevel(driver, level);
        const Meter meter(driver);
        Fight(driver);
        // The window moves on by one second: a fight of 20 seconds offers six stretches, starting
        // at seconds 0 to 5. A fight shorter than 15 seconds offers none.
        for (std::size_t first = 0; first + kFightFrames <= meter.stepMs.size(); first += Time::kFrameRate) {
            const auto stepMs = std::span(meter.stepMs).subspan(first, kFightFrames);
            const auto allocations = std::span(meter.allocations).subspan(first, kFightFrames);
            const auto managerAllocations = std::span(meter.managerAllocations).subspan(first, kFightFrames);
            const double totalMs = std::reduce(stepMs.begin(), stepMs.end());
            // On equal cost the earlier stretch stays.
            if (totalMs <= busiest.totalMs) continue;
            busiest = {level,
                       first,
                       totalMs,
                       {stepMs.begin(), stepMs.end()},
                       std::reduce(allocations.begin(), allocations.end()) / kFightFrames,
                       std::reduce(managerAllocations.begin(), managerAllocations.end())};
        }
    }
    return busiest;
}

void Show(Driver& driver) {
    driver.App().Draw();
    Renderer::Get().Present();
}

// How many times over the frames cover the view: the cost of drawing them in software.
struct Fill {
    double blendedMax = 0;
    double opaqueMax = 0;

    // Reads the figures of the picture just drawn, so call it after Show. The two peaks are kept
    // apart and may come from different frames.
    void Add() {
        const auto [blended, additive, opaque] = Renderer::Get().Filled();
        blendedMax = std::max(blendedMax, blended + additive);
        opaqueMax = std::max(opaqueMax, opaque);
    }
};

// The screens of a first start that stay on until the player acts, each drawn for a second.
Json MeasureMenus(DriverOptions options, std::size_t& faults) {
    options.draw = true;
    Driver driver(options);
    Json screens = Json::object();
    const auto measure = [&](const char* name) {
        Fill fill;
        for (int frame = 0; frame < Time::kFrameRate; ++frame) {
            driver.Step();
            Show(driver);
            fill.Add();
        }
        // The draw calls are those of the last frame, while the fills are peaks over the whole
        // second. Multiplying and dividing by 1000 keeps three decimals.
        screens[name] = {{"blendedViewsMax", std::round(fill.blendedMax * 1000) / 1000},
                         {"opaqueViewsMax", std::round(fill.opaqueMax * 1000) / 1000},
                         {"drawCalls", Renderer::Get().DrawCalls()}};
    };
    // Each screen is reached from the one before it, so the order of taps and measurements is
    // fixed. No save is prepared, as a first start has none.
    driver.UntilScene("menu");
    driver.Wait(4);
    measure("calendar");
    driver.Tap("ClaimGift");
    driver.Wait(2);
    measure("menu");
    driver.Tap("Chapter1");
    driver.Wait(2);
    measure("stages");
    faults += driver.Faults().size();
    return screens;
}

// Plays the same fight again, drawing its busy stretch.
Json Measure(DriverOptions options, const BusyFight& fight, std::size_t& faults) {
    options.draw = true;
    Driver driver(options);
    PrepareSave(driver, fight.level);
    // Draws once ahead of the timing, so that what the first picture sets up does not count as
    // level loading.
    Show(driver);

    // The frame that builds the level is the last one before the battle; its first picture loads the art.
    double loadBegan = 0;
    const Tracked untilLoaded;
    // Each step overwrites the time, so after EnterLevel it holds the start of the last one.
    driver.stepping.Connect(untilLoaded, [&loadBegan] { loadBegan = WallMs(); });
    EnterLevel(driver, fight.level);
    Show(driver);
    // Taken before the fight, whose steps overwrite `loadBegan` again.
    const double levelLoadMs = WallMs() - loadBegan;

    std::size_t frame = 0;
    int drawCallsMax = 0;
    std::vector<double> drawMs;
    std::vector<double> drawCpuMs;
    Fill fill;
    Fight(driver, Policy::play, [&] {
        // The subtraction is unsigned: before the stretch it wraps to a huge number, so one
        // comparison skips both what comes before and what comes after. With firstFrame at 600,
        // frame 599 wraps and is skipped, and frame 600 gives 0 and is drawn. The numbers fit only
        // if the replay runs frame for frame like the first fight.
        if (frame++ - fight.firstFrame >= kFightFrames) return;
        // Wall time includes waiting, while the process's CPU time adds up all the threads, so
        // either may be the larger.
        const double began = WallMs(), cpuBegan = ProcessMs();
        Show(driver);
        drawCallsMax = std::max(drawCallsMax, Renderer::Get().DrawCalls());
        drawMs.push_back(WallMs() - began);
        drawCpuMs.push_back(ProcessMs() - cpuBegan);
        fill.Add();
    });
    faults += driver.Faults().size();
    // The step times and allocations come from the first fight, so drawing does not weigh on them.
    return {{"stepMsP50", Percentile(fight.stepMs, 50)},
            {"stepMsP99", Percentile(fight.stepMs, 99)},
            {"drawCallsMax", drawCallsMax},
            {"drawMsP50", Percentile(drawMs, 50)},
            {"drawMsP99", Percentile(drawMs, 99)},
            {"drawCpuMsP50", Percentile(drawCpuMs, 50)},
            {"blendedViewsMax", fill.blendedMax},
            {"opaqueViewsMax", fill.opaqueMax},
            {"allocationsPerFrame", fight.allocationsPerFrame},
            {"enemyManagerAllocations", fight.enemyManagerAllocations},
            {"levelLoadMs", levelLoadMs}};
}

// How much the heap grows from the tenth trip, by when the pools and caches are full, to the last.
double HeapGrowthKib(Driver& driver) {
    PrepareSave(driver, {});
    double warm = 0;
    double now = 0;
    for (int trip = 1; trip <= kTrips; ++trip) {
        // The chapters take turns, so that the caches see every level and not just one.
        EnterLevel(driver, {.chapter = trip % kChapterCount});
        driver.Wait(6);
        driver.SetKey(Key::S, true);
        driver.Press(Key::Right, 8);
        driver.SetKey(Key::S, false);
        GoToScene(kMenuScene);
        driver.UntilScene("menu");
        driver.Wait(1);
        // Read at the same point of each trip, a while after the return to the menu, so that the
        // readings compare like with like. The figure is the memory in use, in KiB, not what the
        // allocator holds in reserve.
        now = static_cast<double>(mallinfo2().uordblks) / 1024;
        // Needs at least ten trips: with fewer, `warm` stays 0 and the whole heap counts as
        // growth.
        if (trip == 10) warm = now;
    }
    return now - warm;
}

// A save as a battle's end makes them, of the stage list and the wallet together, on a well-played store: the wall
// time that the player waits for, with the disk's own.
std::vector<double> FlushMs() {
    std::vector<double> ms;
    for (int round = 0; round < kFlushes; ++round) {
        // Changes the data in every round, outside the timed part, so that only the save itself is
        // measured.
        DataUtils::AddCoinAndGame(1, 0);
        DataUtils::SaveStage(NORMAL);
        const double began = WallMs();
        DataUtils::SavePlayerData();
        ms.push_back(WallMs() - began);
    }
    return ms;
}

}  // namespace

int RunBench(const DriverOptions& options) {
    Json worst;
    std::size_t faults = 0;
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        const BusyFight fight = FindBusiestFight(options, chapter);
        const Json figures = Measure(options, fight, faults);
        Json line = {{"chapter", chapter}, {"map", fight.level.map}};
        for (const auto& [name, value] : figures.items()) {
            line[name] = std::round(value.get<double>() * 1000) / 1000;
            // A figure not seen yet is null, which JSON orders below any number, so the first
            // chapter's value wins. Each figure is compared by itself, so the worst ones may stem
            // from different chapters.
            worst[name] = std::max(worst[name], line[name]);
        }
        PrintLine(line);
    }
    // Printed on a line of its own; only its faults count towards the result.
    PrintLine({{"menus", MeasureMenus(options, faults)}});
    Driver driver(options);
    worst["heapGrowthKib"] = std::round(HeapGrowthKib(driver));
    // Runs while the last driver is alive, on the store that the trips have filled.
    const std::vector<double> flushMs = FlushMs();
    worst["flushMsP50"] = std::round(Percentile(flushMs, 50) * 1000) / 1000;
    worst["flushMsP99"] = std::round(Percentile(flushMs, 99) * 1000) / 1000;
    return Finish(driver, worst, faults == 0);
}

}  // namespace zentrix

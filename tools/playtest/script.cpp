#include "playtest/script.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/storage/store.h"
#include "playtest/fight.h"
#include "playtest/report.h"

namespace zentrix {
namespace {

using Line = void (*)(Driver& driver, const std::string& argument);

// Game time that a line may ask for.
float Seconds(const std::string& text) {
    float seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !(seconds >= 0 && seconds <= kLongestWait)) {
        throw PlayError(fmt::format("\"{}\" is not seconds from 0 to a day (86400)", text));
    }
    return seconds;
}

void SetClock(Driver&, const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6) {
        throw PlayError("expected a time such as 2027-03-05T17:59:00");
    }
    Clock::Set(DateTime::Of(year, month, day, hour, minute, second));
}

struct KeyPress {
    Key key;
    float seconds = 0;
};

KeyPress ReadKeyPress(const std::string& argument) {
    std::istringstream words(argument);
    std::string name;
    std::string seconds;
    words >> name >> seconds;
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw PlayError(fmt::format("no key \"{}\"", name));
    return {*key, seconds.empty() ? 0 : Seconds(seconds)};
}

void PressKey(Driver& driver, const std::string& argument) {
    const KeyPress press = ReadKeyPress(argument);
    driver.Press(press.key, press.seconds);
}

// An empty one would match a button without a label.
const std::string& ButtonName(const std::string& argument) {
    if (argument.empty()) throw PlayError("expected the name or label of a button");
    return argument;
}

void SetVideo(Driver& driver, const std::string& name) {
    using enum VideoPolicy;
    const std::map<std::string, VideoPolicy> policies = {
        {"watched", Watched}, {"skipped", Skipped}, {"none", None}, {"card", Card}};
    if (!policies.contains(name)) throw PlayError("expected watched, skipped, none or card");
    driver.SetVideo(policies.at(name));
}

void PrintStored(Driver& driver, const std::string& key) {
    driver.App();
    const Store& store = Store::Get();
    Json value;
    if (store.HasInt(key)) value = store.GetInt(key);
    if (store.HasString(key)) value = store.GetString(key);
    PrintLine({{"key", key}, {"value", value}});
}

void PrintTexts(Driver& driver, const std::string&) {
    Json texts = Json::array();
    for (const auto& seen : driver.Texts()) texts.push_back(seen.text);
    PrintLine({{"texts", texts}});
}

void PrintButtons(Driver& driver, const std::string&) {
    Json buttons = Json::array();
    for (const auto& button : driver.Buttons()) {
        const std::array at{std::lround(button.point.x), std::lround(button.point.y)};
        buttons.push_back({{"name", button.name}, {"at", at}, {"label", button.label}});
    }
    PrintLine({{"buttons", buttons}});
}

struct Kind {
    Line run;
    // Refuses, before the game starts, an argument that the line could not honour.
    void (*check)(const std::string& argument) = nullptr;
};

const std::map<std::string, Kind> kLines = {
    {"clock", {SetClock}},
    {"wait",
     {[](Driver& driver, const std::string& seconds) { driver.Wait(Seconds(seconds)); },
      [](const std::string& seconds) { Seconds(seconds); }}},
    {"until", {[](Driver& driver, const std::string& scene) { driver.UntilScene(scene); }}},
    {"tap",
     {[](Driver& driver, const std::string& button) { driver.Tap(ButtonName(button)); },
      [](const std::string& button) { ButtonName(button); }}},
    {"key", {PressKey, [](const std::string& argument) { ReadKeyPress(argument); }}},
    {"fight", {[](Driver& driver, const std::string&) {
         PrintLine({{"result", Fight(driver).OutcomeName()}});
     }}},
    {"texts", {PrintTexts}},
    {"buttons", {PrintButtons}},
    {"video", {SetVideo}},
    {"store", {PrintStored}},
    {"shot", {[](Driver& driver, const std::string& file) { driver.Shot(file); }}},
    {"restart", {[](Driver& driver, const std::string&) {
         driver.Quit();
         driver.App();
     }}},
};

std::vector<std::string> ReadLines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in >> std::ws, line);) {
        if (!line.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

// Its kind and its argument, without the spaces around it.
std::pair<const Kind&, std::string> Parse(const std::string& text) {
    std::istringstream words(text);
    std::string name;
    std::string argument;
    std::getline(words >> name >> std::ws, argument);
    argument.erase(argument.find_last_not_of(" \t\r") + 1);
    const auto line = kLines.find(name);
    if (line == kLines.end()) throw PlayError("unknown line");
    return {line->second, argument};
}

void Check(const std::string& text) {
    try {
        const auto [kind, argument] = Parse(text);
        if (kind.check) kind.check(argument);
    } catch (const PlayError& error) {
        throw PlayError(fmt::format("\"{}\": {}", text, error.what()));
    }
}

void RunLine(Driver& driver, const std::string& text) {
    const auto [kind, argument] = Parse(text);
    kind.run(driver, argument);
}

}  // namespace

int RunScript(DriverOptions options, const std::string& file) {
    std::ifstream stream(file);
    if (file != "-" && !stream) throw PlayError(fmt::format("cannot read {}", file));
    const std::vector<std::string> lines = ReadLines(file == "-" ? std::cin : stream);
    for (const std::string& line : lines) Check(line);

    options.draw = std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("shot"); });
    Driver driver(options);
    for (const std::string& line : lines) {
        try {
            RunLine(driver, line);
        } catch (const std::exception& error) {
            PrintLine({{"failed", line}, {"why", error.what()}});
            return Finish(driver, Json::object(), false);
        }
    }
    return Finish(driver, Json::object());
}

}  // namespace zentrix

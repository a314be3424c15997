/*
 * Plays a script of one command per line, in order, on a single Driver. The first word of a line
 * picks an entry of kLines, which holds the function that runs it and, where needed, one that
 * checks its argument. All lines are checked before the game starts, and both steps use the same
 * readers, which throw PlayError for text they can't take. The first line that fails while running
 * is printed with its reason and ends the script.
 */
#include "playtest/script.h"

#include <fmt/format.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/storage/store.h"
#include "playtest/fight.h"
#include "playtest/report.h"
#include "scenes/game.h"

namespace zentrix {
namespace {

using Line = void (*)(Driver& driver, const std::string& argument);

// Game time that a line may ask for.
float Seconds(const std::string& text) {
    if (text.empty()) throw PlayError("expected seconds from 0 to a day (86400)");
    float seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The number must use up the whole text, so "1.5s" is refused. The range is tested as a
    // negated "inside" because from_chars also reads "nan", for which every comparison is false;
    // testing for "outside" would let it through.
    if (error != std::errc() || end != text.data() + text.size() || !(seconds >= 0 && seconds <= kLongestWait)) {
        throw PlayError(fmt::format("\"{}\" is not seconds from 0 to a day (86400)", text));
    }
    return seconds;
}

// A moment that exists, as 2027-03-05T17:59:00.
DateTime ReadTime(const std::string& text) {
    // The length is tested first, so that the fixed positions read here and in the substr calls
    // exist. The example 2027-03-05T17:59:00 is handed on as "03/05/2027 17:59:00".
    const bool shaped = text.size() == std::string_view("2027-03-05T17:59:00").size() && text[4] == '-' &&
                        text[7] == '-' && text[10] == 'T';
    // The stored form reads back only a real date and time of day.
    const std::optional<DateTime> time =
        shaped ? DateTime::Parse(fmt::format("{}/{}/{} {}", text.substr(5, 2), text.substr(8, 2), text.substr(0, 4),
                                             text.substr(11)))
               : std::nullopt;
    if (!time) throw PlayError("expected a time that exists, such as 2027-03-05T17:59:00");
    return *time;
}

// The seconds stay 0 when the line names only a key.
struct KeyPress {
    Key key;
    float seconds = 0;
};

KeyPress ReadKeyPress(const std::string& argument) {
    std::istringstream words(argument);
    std::string name;
    std::string seconds;
    // With "Right" alone the second read fails and leaves `seconds` empty. A third word would go
    // unnoticed here; Check has refused it by its count of words.
    words >> name >> seconds;
    if (name.empty()) throw PlayError("expected a key such as Right, and perhaps the seconds to hold it");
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

VideoPolicy ReadVideo(const std::string& name) {
    using enum VideoPolicy;
    const std::map<std::string, VideoPolicy> policies = {
        {"watched", Watched}, {"skipped", Skipped}, {"none", None}, {"card", Card}};
    // Tested before at(), whose std::out_of_range would pass by the handler in Check and lose the
    // text of the line.
    if (!policies.contains(name)) throw PlayError("expected watched, skipped, none or card");
    return policies.at(name);
}

void CheckScene(const std::string& name) {
    const std::vector<std::string_view> scenes = Game::SceneNames();
    if (std::ranges::find(scenes, name) == scenes.end()) {
        // Either wording is followed by the list of scenes that can be named.
        const std::string what = name.empty() ? "expected a scene" : fmt::format("\"{}\" is not a scene", name);
        throw PlayError(fmt::format("{} ({})", what, fmt::join(scenes, ", ")));
    }
}

void CheckStoredKey(const std::string& key) {
    if (key.empty()) throw PlayError("expected the key of a stored value");
}

// The picture goes into a folder that may be written.
void CheckPictureFile(const std::string& file) {
    if (file.empty()) throw PlayError("expected the file of a picture");
    // Made absolute first, because the parent of a bare "a.png" is an empty path.
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    std::error_code error;
    // The form with an error code gives false where the other would throw an exception that Check
    // does not catch.
    if (!std::filesystem::is_directory(folder, error)) {
        throw PlayError(fmt::format("there is no folder {}", folder.string()));
    }
    if (access(folder.c_str(), W_OK) != 0) {
        throw PlayError(fmt::format("the folder {} may not be written", folder.string()));
    }
}

void PrintStored(Driver& driver, const std::string& key) {
    // Called for its effect and not its result, as in `restart`: the game has to be up before its
    // store is read.
    driver.App();
    const Store& store = Store::Get();
    // Stays null, and is printed so, when the key holds neither an integer nor a string. If it
    // holds both, the string wins.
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
        // Rounded to whole units, so a button at 99.6, 40.2 is printed as [100, 40].
        const std::array at{std::lround(button.point.x), std::lround(button.point.y)};
        buttons.push_back({{"name", button.name}, {"at", at}, {"label", button.label}});
    }
    PrintLine({{"buttons", buttons}});
}

// An entry that gives only `run` takes no argument at all, since `mostWords` is then 0: "texts
// now" is refused with `unexpected "now"`.
struct Kind {
    Line run;
    // Refuses, before the game starts, an argument that the line could not honour.
    void (*check)(const std::string& argument) = nullptr;
    // How many words the argument may have at most; a button's label may have any number.
    std::size_t mostWords = 0;
};

constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

// The checks call the same readers as the runs and drop the result, so an argument can't pass the
// check and then be read by other rules. The lambdas capture nothing, which lets them be plain
// function pointers.
const std::map<std::string, Kind> kLines = {
    {"clock",
     {[](Driver&, const std::string& time) { Clock::Set(ReadTime(time)); },
      [](const std::string& time) { ReadTime(time); }, 1}},
    {"wait",
     {[](Driver& driver, const std::string& seconds) { driver.Wait(Seconds(seconds)); },
      [](const std::string& seconds) { Seconds(seconds); }, 1}},
    {"until", {[](Driver& driver, const std::string& scene) { driver.UntilScene(scene); }, CheckScene, 1}},
    {"tap",
     {[](Driver& driver, const std::string& button) { driver.Tap(ButtonName(button)); },
      [](const std::string& button) { ButtonName(button); }, kAnyNumber}},
    {"key", {PressKey, [](const std::string& argument) { ReadKeyPress(argument); }, 2}},
    {"fight", {[](Driver& driver, const std::string&) {
         PrintLine({{"result", Fight(driver).OutcomeName()}});
     }}},
    {"texts", {PrintTexts}},
    {"buttons", {PrintButtons}},
    {"video",
     {[](Driver& driver, const std::string& name) { driver.SetVideo(ReadVideo(name)); },
      [](const std::string& name) { ReadVideo(name); }, 1}},
    {"store", {PrintStored, CheckStoredKey, 1}},
    {"shot", {[](Driver& driver, const std::string& file) { driver.Shot(file); }, CheckPictureFile, 1}},
    {"restart", {[](Driver& driver, const std::string&) {
         driver.Quit();
         driver.App();
     }}},
};

std::vector<std::string> ReadLines(std::istream& in) {
    std::vector<std::string> lines;
    // Skipping white space before each line also skips line ends, so blank lines vanish and
    // indented ones lose their indent. A comment may therefore be indented too.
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
    // When there is nothing but blanks, find_last_not_of gives npos, and npos + 1 wraps to 0,
    // which erases everything. The \r goes too, so files with Windows line ends work.
    argument.erase(argument.find_last_not_of(" \t\r") + 1);
    const auto line = kLines.find(name);
    if (line == kLines.end()) throw PlayError("unknown line");
    // The Kind is a reference into kLines, which lasts as long as the program; the argument is a
    // copy.
    return {line->second, argument};
}

void Check(const std::string& text) {
    try {
        const auto [kind, argument] = Parse(text);
        std::istringstream words(argument);
        std::string word;
        // Counts before the argument is read, so "wait 1 2" is refused for its second word and
        // Seconds never sees "1 2".
        for (std::size_t count = 0; words >> word;) {
            if (++count > kind.mostWords) throw PlayError(fmt::format("unexpected \"{}\"", word));
        }
        if (kind.check) kind.check(argument);
    } catch (const PlayError& error) {
        // Puts the whole line in front of the reason, since the readers know only the argument.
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
    // The stream is opened even for "-", where its failure does not matter because standard input
    // is read instead.
    if (file != "-" && !stream) throw PlayError(fmt::format("cannot read {}", file));
    const std::vector<std::string> lines = ReadLines(file == "-" ? std::cin : stream);
    // A mistake in the last line thus stops the script before anything is played. It leaves as an
    // exception, unlike a failure during the run, which is printed as a JSON line.
    for (const std::string& line : lines) Check(line);

    // Drawing is turned on only if a picture is asked for. The prefix is enough, as the lines have
    // passed Check and no other kind begins with "shot".
    options.draw = std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("shot"); });
    Driver driver(options);
    for (const std::string& line : lines) {
        try {
            RunLine(driver, line);
        } catch (const std::exception& error) {
            PrintLine({{"failed", line}, {"why", error.what()}});
            // Later lines build on the state that this one should have reached, so none of them
            // runs. The `false` makes the exit code a failure even without faults.
            return Finish(driver, Json::object(), false);
        }
    }
    return Finish(driver, Json::object());
}

}  // namespace zentrix

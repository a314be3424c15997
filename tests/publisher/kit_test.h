/*
 * Runs the engine and the publisher kit against a host that records calls. Messages out pass
 * through RecordingActivity::Call into sent; messages in are posted by Receive and handled in the
 * Step after it. Callbacks made by Note write to heard. Sent and Heard take their list away, so a
 * check sees just what came since the last one.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "engine/platform/host.h"
#include "publisher/channel/wire.h"
#include "publisher/kit/kit_reset.h"
#include "publisher/kit/zelbo_sdk.h"
#include "support/engine_test.h"

namespace zentrix {

using Lines = std::vector<std::string>;

// Writes down what it is sent, and answers queries from a table.
class RecordingActivity : public HostActivity {
public:
    HostValue Call(std::string_view method, const std::vector<HostValue>& arguments) override {
        if (broken) throw std::runtime_error("the activity is gone");
        if (method == "ReciveMessageFromTavik") {
            sent.push_back(
                fmt::format("{}:{}", std::get<int>(arguments.at(0)), std::get<std::string>(arguments.at(1))));
        } else if (method == "ReportEvent") {
            sent.push_back(std::get<std::string>(arguments.at(0)));
        } else {
            // A query missing from the table throws, so a test must give an answer for each one it
            // brings about.
            return queries.at(std::string(method));
        }
        return {};
    }

    std::map<std::string, HostValue> queries = {{"getIntersFlag", true},    {"getVideoFlag", true},
                                                {"getBigNativeFlag", true}, {"getHiddenVideoFlag", true},
                                                {"isSupportExit", true},    {"requestChannelValue", 1000}};
    Lines sent;
    bool broken = false;
};

// The engine and the kit over a recording host.
class KitTest : public EngineTest {
protected:
    KitTest() { Relaunch(); }
    // host is a member of this class and ends before the base class does, so the app that points
    // to it must be closed here first.
    ~KitTest() override { Close(); }

    void Close() {
        app.reset();
        ResetPublisherKit();
    }
    void Relaunch() {
        Close();
        app.emplace(AppOptions{.dataDir = dataDir.Path(), .host = &host});
        Step();
    }

    static ZelboSdk& Kit() { return ZelboSdk::Instance(); }
    Lines Sent() { return std::exchange(host.sent, {}); }
    void SetSubChannel(int number) { host.queries["requestChannelValue"] = number; }

    void Receive(std::string text) {
        Host::Post("KesReceive", "recieveMessageFromAndroid", std::move(text));
        Step();
    }
    // msg goes into the JSON as it is, so it must already be valid inside a JSON string.
    void Answer(int type, std::string_view msg = "") { Receive(fmt::format(R"({{"type":{},"msg":"{}"}})", type, msg)); }

    // An action that writes its name and its arguments into what Heard gives.
    template <class... Args>
    Callback<Args...> Note(std::string name) {
        // The fold adds a space and each argument: a note named "paused" called with true writes
        // "paused true".
        return {*this, [this, name](Args... args) { heard.push_back((name + ... + fmt::format(" {}", args))); }};
    }
    Lines Heard() { return std::exchange(heard, {}); }

    RecordingActivity host;
    Lines heard;
};

}  // namespace zentrix

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace zentrix {

class Window;

// An argument or a result of a host method. A method without a result gives the first alternative.
using HostValue = std::variant<std::monostate, bool, std::int32_t, std::string>;

// The application that hosts the engine on a phone.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    // Throws when the activity has no such method.
    virtual HostValue Call(std::string_view method, const std::vector<HostValue>& arguments) = 0;
};

// The game's way out to the system it runs on, and the way back in for that system's messages.
class Host : public Service<Host> {
public:
    // Both may be null. `window` is the one that the player sees.
    Host(HostActivity* activity, const Window* window) : activity_(activity), window_(window) {}

    static bool HasActivity() { return Get().activity_ != nullptr; }
    // Throws where nothing hosts the engine.
    static HostActivity& Activity();

    // Queues a message for the hook OnMessage of the scene object with this name.
    static void Post(std::string_view object, std::string_view method, std::string payload);
    // Runs at the start of a frame. What is posted meanwhile waits for the next one.
    void DeliverMessages();

    // Hands the address to the browser. Without a window it is only logged.
    static void OpenUrl(const std::string& url);
    // In pixels.
    static Vec2 ScreenSize();
    static std::string DeviceUniqueId();
    static bool IsNetworkReachable();

private:
    struct Message {
        std::string object, method, payload;
    };

    HostActivity* activity_;
    const Window* window_;
    std::vector<Message> queue_;
};

}  // namespace zentrix

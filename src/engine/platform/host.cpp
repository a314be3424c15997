/*
 * Carries the game's requests to the system and the system's messages to scene objects. Post only
 * queues a message; DeliverMessages later finds the receiver by name and notifies it, or logs a
 * warning and drops the message. The device id and the network check ask the system directly and
 * use no state of the Host.
 */
#include "engine/platform/host.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/window.h"

namespace zentrix {

HostActivity& Host::Activity() {
    if (!HasActivity()) throw std::runtime_error("there is no host activity");
    return *Get().activity_;
}

void Host::Post(std::string_view object, std::string_view method, std::string payload) {
    Get().queue_.push_back({std::string(object), std::string(method), std::move(payload)});
}

void Host::DeliverMessages() {
    // The queue is emptied before the loop, so a Post made by a receiver cannot upset the
    // iteration.
    for (const Message& message : std::exchange(queue_, {})) {
        if (SceneObject* receiver = World::Find(message.object)) {
            receiver->Notify(&Component::OnMessage, message.method, message.payload);
        } else {
            Log::Warning("No object \"{}\" takes the host's message {}", message.object, message.method);
        }
    }
}

void Host::OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
    if (Get().window_ && SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open it: {}", SDL_GetError());
}

Vec2 Host::ScreenSize() {
    return Get().window_ ? Get().window_->Size() : Vec2{1280, 720};
}

// Derived from the machine's id, which is not meant to leave the machine as it is.
std::string Host::DeviceUniqueId() {
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    std::uint64_t id = 0;
    // Each step mixes one character into the last result, so their order counts. With no id to
    // read, the result is sixteen zeros.
    for (const char c : machine) id = RandomStream(id ^ static_cast<std::uint64_t>(c)).Next();
    return fmt::format("{:016x}", id);
}

bool Host::IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // One running interface besides loopback is enough; nothing is sent to test it.
        reachable |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return reachable;
}

}  // namespace zentrix

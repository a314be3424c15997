/*
 * Keeps a list of raw listener pointers for each event type and calls them newest first, from a
 * copy taken when the dispatch begins.
 */
#include "publisher/kit/event_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"

namespace zentrix {

void EventManager::RegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    auto& listeners = clientEventListener_[type];
    if (std::ranges::count(listeners, listener) > 0) {
        Log::Info("The listener({}) has been registered for Client Event({}).", static_cast<void*>(listener),
                  static_cast<int>(type));
        return;
    }
    listeners.push_back(listener);
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    std::erase(clientEventListener_[type], listener);
}

void EventManager::DispatchClientEvent(ClientEventType type, const std::vector<KitValue>& param) {
    const auto& listeners = clientEventListener_[type];
    // The copy lets handlers register or leave during the loop. With A, B and C listed, C runs
    // first; if it removes A, only B follows, and a D that it adds waits for the next dispatch.
    const auto atStart = listeners;
    for (IClientEventListener* listener : atStart | std::views::reverse) {
        // A handler may have removed it meanwhile.
        if (std::ranges::count(listeners, listener) > 0) listener->OnClientEventHandler(type, param);
    }
}

}  // namespace zentrix

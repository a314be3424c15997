#pragma once

#include <map>
#include <vector>

#include "publisher/kit/global_object.h"
#include "publisher/kit/kit_value.h"

namespace zentrix {

enum class ClientEventType { ReturnGame, ShowBanner, HideBanner, ShowInter, ShowVideo, ShowBigNative };

class IClientEventListener {
public:
    virtual ~IClientEventListener() = default;
    virtual void OnClientEventHandler(ClientEventType type, const std::vector<KitValue>& param) = 0;
};

// The kit's event bus. A listener must leave before it ends.
class EventManager : public GlobalObject<EventManager> {
public:
    void RegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    void UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    // Calls the listener that registered last first.
    void DispatchClientEvent(ClientEventType type, const std::vector<KitValue>& param = {});

private:
    std::map<ClientEventType, std::vector<IClientEventListener*>> clientEventListener_;
};

}  // namespace zentrix

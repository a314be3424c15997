#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "publisher/kit/event_manager.h"

namespace zentrix {

// The components of the bridge's demonstration. What they do shows in the log.

// Signs in half a second after the start, unless that has happened.
class FirstIn : public Component {
public:
    void OnCreate() override;
    void OnFirstActivation() override { StartTask(SignInSoon()); }

private:
    Task SignInSoon();
};

// A panel that adds its buttons to the grid on its object.
class DemoPanel : public Component {
protected:
    void AddAction(std::string name, const std::string& label, std::function<void()> action);
    void LogVideoResults();
};

class MainPanel : public DemoPanel {
public:
    static constexpr std::string_view kMainScene = "main", kAdScene = "ExampleAD";

    void OnFirstActivation() override;
};

class LoginPanel : public DemoPanel {
public:
    void OnCreate() override;
};

class AdsPanel : public DemoPanel {
public:
    void OnCreate() override;
};

class OtherPanel : public DemoPanel {
public:
    void OnCreate() override;
};

// Shows placeholders for the ads that client events announce.
class ADManager : public Component, public IClientEventListener {
public:
    void OnFirstActivation() override;
    void OnDestroy() override;
    void OnClientEventHandler(ClientEventType type, const std::vector<KitValue>& param) override;

    SceneObject* banner = nullptr;
    SceneObject* inter = nullptr;
    SceneObject* video = nullptr;
    SceneObject* bigNative = nullptr;
};

class TipsShow : public Component {
public:
    Task HideLater();
};

}  // namespace zentrix

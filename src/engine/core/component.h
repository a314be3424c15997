#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace zentrix {

class Collider;
class Fields;
class SceneObject;

// Behaviour on a scene object. A plain pointer is right for a part of the same object tree or the same scene;
// anything that may end first is held by a Handle.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object_; }

    // A disabled component gets no hooks but its creation step, while the rest of its object goes on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // Enabled, on an object that is active in the scene.
    bool IsOn() const { return on_; }

    // Shorthands for the same operations of Object().
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    void SetActive(bool active);
    bool IsActiveSelf() const;
    bool IsActiveInScene() const;

    // Runs the task at once up to its first wait. Switching the object off stops it; on one that is off it never runs.
    void StartTask(Task task);
    void StopAllTasks() { ++taskEpoch_; }

    // Takes the authored values from a template. The whole object tree exists by then, with all its components.
    virtual void ReadFields(Fields& /*fields*/) {}
    // After every component of the template has read its fields: fills in what follows from them.
    virtual void OnAuthoringCheck() {}

    // The creation step: once, when the object is first active in the scene.
    virtual void OnCreate() {}
    virtual void OnSwitchedOn() {}
    // Once, before the first frame of any kind, and after the creation steps of the whole scene.
    virtual void OnFirstActivation() {}
    virtual void OnSwitchedOff() {}
    // Before the component ends, if it had its creation step.
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    // The steps of a frame, in this order. The fixed step does not run while the game is paused.
    virtual void OnFixedStep(float /*deltaTime*/) {}
    virtual void OnFrame(float /*deltaTime*/) {}
    virtual void OnAnimate(float /*deltaTime*/) {}
    virtual void OnAfterFrame(float /*deltaTime*/) {}

    // A collider of this object starts, keeps and stops touching another, one of the two being a trigger.
    virtual void OnContact(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}
    // Two solid colliders meet.
    virtual void OnCollision(Collider& /*other*/) {}

    // What this object draws comes into the camera's view, and leaves it.
    virtual void OnEnterView() {}
    virtual void OnLeaveView() {}

    // A message of the host activity, addressed to this object by name.
    virtual void OnMessage(std::string_view /*method*/, std::string_view /*payload*/) {}

private:
    friend class SceneObject;
    friend class TaskRunner;
    friend class World;

    void EnsureCreated();
    void SyncSwitch();

    SceneObject* object_ = nullptr;
    std::uint32_t taskEpoch_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool on_ = false;
    bool started_ = false;
    bool listed_ = false;
};

}  // namespace zentrix

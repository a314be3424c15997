#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/service.h"
#include "engine/core/task_runner.h"

namespace zentrix {

// Owns every scene object and runs the components' hooks.
class World : public Service<World> {
public:
    World();
    ~World();

    // A new object at the top of the current scene.
    static SceneObject& Create(std::string name, bool active = true);
    // The first object of that name that is active in the scene.
    static SceneObject* Find(std::string_view name);
    // Every component of a kind, switched on or not. It walks all objects: not for each frame.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all = Get().KeptRoot().GetAllBelow<T>();
        for (T* component : Get().SceneRoot().GetAllBelow<T>()) all.push_back(component);
        return all;
    }

    SceneObject& SceneRoot() { return *sceneRoot_; }
    SceneObject& KeptRoot() { return *keptRoot_; }

    // Ends the scene's objects and builds new ones. No hook of theirs runs until `build` has returned.
    void ReplaceScene(const std::function<void()>& build);
    // Ends every object, the kept ones too.
    void Clear();

    void RunFirstActivations();
    // Calls a step on every component that is on, in the order in which they were switched on.
    void RunStep(void (Component::*step)(float), float deltaTime);
    void RunTasks();
    void RunQuit();
    // Ends the objects that were destroyed during the frame.
    void EndFrame();

private:
    friend class Component;
    friend class SceneObject;

    void Enlist(Component& component);
    void DropSwitchedOff();
    void EndChildren(SceneObject& root);
    static void RunDestroyHooks(const SceneObject& object);

    std::unique_ptr<SceneObject> keptRoot_;
    std::unique_ptr<SceneObject> sceneRoot_;
    std::vector<Component*> stepping_;
    std::vector<Handle<Component>> unstarted_;
    std::vector<Component*> switching_;
    std::vector<Handle<SceneObject>> doomed_;
    TaskRunner tasks_;
};

}  // namespace zentrix

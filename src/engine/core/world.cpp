/*
 * Keeps two object trees, one for the current scene and one for kept objects, and runs component
 * hooks from lists that hold them in order of enlisting. RunStep first gives new components their
 * first activation, then steps those that are on. Objects end in a fixed order: destroy hooks,
 * then the step list and tasks are purged, and only then does the object go, because the step list
 * holds raw pointers.
 */
#include "engine/core/world.h"

#include "engine/core/log.h"

namespace zentrix {
namespace {

// Searches depth first, a child before its own children and those before the next sibling; an
// inactive child hides everything below it.
SceneObject* FindActiveBelow(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveInScene()) continue;
        if (child->name == name) return child.get();
        if (SceneObject* found = FindActiveBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

World::World()
    : keptRoot_(new SceneObject("kept", nullptr, true)), sceneRoot_(new SceneObject("scene", nullptr, true)) {}

World::~World() {
    Clear();
}

SceneObject& World::Create(std::string name, bool active) {
    return Get().sceneRoot_->AddChild(std::move(name), active);
}

SceneObject* World::Find(std::string_view name) {
    SceneObject* found = FindActiveBelow(Get().SceneRoot(), name);
    return found ? found : FindActiveBelow(Get().KeptRoot(), name);
}

void World::ReplaceScene(const std::function<void()>& build) {
    EndChildren(*sceneRoot_);
    // The scene root is still off here, so new objects can be wired together before SetActive
    // wakes them all.
    build();
    sceneRoot_->SetActive(true);
}

void World::Clear() {
    // Kept objects may point into the scene, so they fall silent while it is still whole.
    keptRoot_->SetActive(false);
    EndChildren(*sceneRoot_);
    EndChildren(*keptRoot_);
    keptRoot_->SetActive(true);
    sceneRoot_->SetActive(true);
}

void World::EndChildren(SceneObject& root) {
    root.SetActive(false);
    RunDestroyHooks(root);
    DropSwitchedOff();
    tasks_.Sweep();
    root.children_.clear();
}

void World::RunDestroyHooks(const SceneObject& object) {
    object.ForEachComponentBelow([](Component& component) {
        if (component.created_) Guarded([&component] { component.OnDestroy(); });
    });
}

void World::Enlist(Component& component) {
    // Enlisting twice before the first activation makes two entries; RunFirstActivations skips the
    // second, as started_ is set by then.
    if (!component.started_) unstarted_.emplace_back(&component);
    if (!std::exchange(component.listed_, true)) stepping_.push_back(&component);
}

void World::DropSwitchedOff() {
    std::erase_if(stepping_, [](Component* component) {
        // Clearing listed_ lets a later Enlist append the component again, at the end.
        component->listed_ = component->on_;
        return !component->on_;
    });
}

void World::RunFirstActivations() {
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        if (!component || !component->on_ || component->started_) continue;
        // Set before the hook, so a hook that throws isn't run again.
        component->started_ = true;
        Guarded([component] { component->OnFirstActivation(); });
    }
    unstarted_.clear();
}

void World::RunStep(void (Component::*step)(float), float deltaTime) {
    RunFirstActivations();
    // The count is fixed first, so components enlisted during a step wait for the next one.
    for (std::size_t i = 0, count = stepping_.size(); i < count; ++i) {
        Component* component = stepping_[i];
        if (!component->on_ || !component->started_) continue;
        try {
            (component->*step)(deltaTime);
        } catch (const std::exception& error) {
            component->Object().ReportFault(error);
        }
    }
}

void World::RunTasks() {
    tasks_.Step();
}

void World::RunQuit() {
    for (std::size_t i = 0; i < stepping_.size(); ++i) {
        if (stepping_[i]->on_) Guarded([this, i] { stepping_[i]->OnQuit(); });
    }
}

void World::EndFrame() {
    DropSwitchedOff();
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        SceneObject* object = doomed_[i];
        if (!object) continue;
        RunDestroyHooks(*object);
        // Again, since an earlier hook may be what destroyed this object.
        DropSwitchedOff();
        tasks_.Sweep();
        object->Detach();
    }
    doomed_.clear();
}

}  // namespace zentrix

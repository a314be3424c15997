#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layer.h"

namespace zentrix {

// A node of the scene: a placement, children and components. Its parent owns it.
class SceneObject final : public Tracked {
public:
    std::string name;
    Layer layer{};
    Tag tag{};

    // Relative to the parent. World y points up and degrees turn counter-clockwise; a negative x scale mirrors.
    Vec2 localPosition;
    float localRotation = 0;
    Vec2 localScale{1, 1};

    ~SceneObject() override;

    Affine LocalToWorld() const;
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    // The direction of Right() in degrees, and the way to set it.
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 Right() const { return LocalToWorld().xAxis.Normalized(); }
    Vec2 Up() const { return LocalToWorld().yAxis.Normalized(); }

    // Runs the hooks at once, for the children too: first every creation step, then the switches.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    // Itself and every parent switched on.
    bool IsActiveInScene() const { return activeInScene_; }

    // Switches off at once and ends after the frame.
    void Destroy();
    // Moves this object out of its scene, to live until the application quits.
    void KeepAcrossScenes();

    // Null for an object at the top of its scene.
    SceneObject* Parent() const { return IsTopLevel() ? nullptr : parent_; }
    // Keeps the local placement. Null moves it to the top of the current scene.
    void SetParent(SceneObject* parent);
    SceneObject& AddChild(std::string childName, bool active = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Follows names such as "Body/Foot"; ".." is the parent and "." this object. Null if there is none.
    SceneObject* Find(std::string_view path);

    // On an object that is active in the scene, the creation step and the switch-on run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    // Of this object and all below it, switched on or not, parents first.
    template <class T>
    std::vector<T*> GetAllBelow() const {
        std::vector<T*> all;
        ForEachComponentBelow([&all](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    template <class Visit>
    void ForEachComponentBelow(Visit&& visit) const {
        for (std::size_t i = 0; i < components_.size(); ++i) visit(*components_[i]);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachComponentBelow(visit);
    }

    // Calls a hook on each component that is on when its turn comes, as in Notify(&Component::OnContact, other).
    template <class... Params, class... Args>
    void Notify(void (Component::*hook)(Params...), Args&&... args) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (!components_[i]->IsOn()) continue;
            try {
                (components_[i].get()->*hook)(args...);
            } catch (const std::exception& error) {
                ReportFault(error);
            }
        }
    }

private:
    friend class World;
    SceneObject(std::string objectName, SceneObject* parent, bool active);

    // The world's roots have no parent, and never move.
    bool IsTopLevel() const { return !parent_ || !parent_->parent_; }
    std::unique_ptr<SceneObject> Detach();
    void Refresh();
    void Spread(bool active, std::vector<Component*>& changed);
    void ReportFault(const std::exception& error) const;

    SceneObject* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    bool activeSelf_;
    bool activeInScene_;
    bool doomed_ = false;
};

}  // namespace zentrix

/*
 * Keeps a tree in which an object's placement and active state both depend on its parents. World
 * placement is worked out on demand by climbing the parents, while the active state is stored in
 * each object and pushed down when it changes. SetActive, SetParent and Destroy all end in
 * Refresh, which compares old and new state and then runs the component hooks.
 */
#include "engine/core/scene_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace zentrix {

SceneObject::SceneObject(std::string objectName, SceneObject* parent, bool active)
    : name(std::move(objectName)),
      parent_(parent),
      activeSelf_(active),
      activeInScene_(active && (!parent || parent->activeInScene_)) {}

SceneObject::~SceneObject() = default;

Affine SceneObject::LocalToWorld() const {
    const Affine local = Affine::From(localPosition, localRotation, localScale);
    return IsTopLevel() ? local : parent_->LocalToWorld() * local;
}

Vec2 SceneObject::Position() const {
    // The object's own rotation and scale turn about its origin, so only the parents' transform
    // matters here.
    return IsTopLevel() ? localPosition : parent_->LocalToWorld().Apply(localPosition);
}

void SceneObject::SetPosition(Vec2 position) {
    if (!position.IsFinite()) return Log::Fault(fmt::format("{}: position is not finite", name));
    localPosition = IsTopLevel() ? position : parent_->LocalToWorld().Inverse().Apply(position);
}

float SceneObject::Rotation() const {
    return LocalToWorld().xAxis.Degrees();
}

void SceneObject::SetRotation(float degrees) {
    if (!IsTopLevel()) degrees = parent_->LocalToWorld().Inverse().ApplyToVector(Vec2::FromDegrees(degrees)).Degrees();
    // A negative x scale flips the x axis, so half a turn makes up for it: with scale -1, asking
    // for 30 stores 210, and the flipped axis points to 30 again.
    localRotation = localScale.x < 0 ? degrees + 180 : degrees;
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active && !doomed_;
    Refresh();
}

void SceneObject::Refresh() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInScene_);
    if (active == activeInScene_) return;

    // Hooks may switch or move objects, so the tree is read first. Nested switches stack on top of this one's share.
    std::vector<Component*>& changed = World::Get().switching_;
    const std::size_t begin = changed.size();
    Spread(active, changed);
    const std::size_t end = changed.size();
    // Goes by index, since a nested switch may grow the vector and move its storage. It cuts the
    // vector back to where it began, so this range stays intact.
    for (std::size_t i = begin; i < end; ++i) changed[i]->EnsureCreated();
    for (std::size_t i = begin; i < end; ++i) changed[i]->SyncSwitch();
    changed.resize(begin);
}

void SceneObject::Spread(bool active, std::vector<Component*>& changed) {
    activeInScene_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopAllTasks();
        changed.push_back(component.get());
    }
    for (const auto& child : children_) {
        // A child that is itself switched off is inactive either way, so its whole branch is left
        // out.
        if (child->activeSelf_) child->Spread(active, changed);
    }
}

void SceneObject::Destroy() {
    if (doomed_) return;
    // Set before the switch-off, whose hooks may call Destroy again: the object is queued once,
    // and SetActive can no longer switch it on.
    doomed_ = true;
    SetActive(false);
    World::Get().doomed_.emplace_back(this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(&World::Get().KeptRoot());
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (!parent) parent = &World::Get().SceneRoot();
    if (parent == parent_) return;
    parent->children_.push_back(Detach());
    parent_ = parent;
    Refresh();
}

SceneObject& SceneObject::AddChild(std::string childName, bool active) {
    return *children_.emplace_back(new SceneObject(std::move(childName), this, active));
}

int SceneObject::SiblingIndex() const {
    int index = 0;
    while (&parent_->Child(index) != this) ++index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = parent_->children_;
    // Detach leaves parent_ as it was, and the count is already one lower. Of three children two
    // remain, so index 5 becomes 2 and puts this one last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

SceneObject* SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    SceneObject* next = nullptr;
    if (step == ".") {
        next = this;
    } else if (step == "..") {
        next = Parent();
    } else {
        const auto found = std::ranges::find(children_, step, &SceneObject::name);
        if (found != children_.end()) next = found->get();
    }
    // "Body/Foot" looks up "Body" here and passes "Foot" on to it. A missing step ends the search
    // with null.
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.EnsureCreated();
    added.SyncSwitch();
    return added;
}

void SceneObject::ReportFault(const std::exception& error) const {
    Log::Fault(error, name);
}

}  // namespace zentrix

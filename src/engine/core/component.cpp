/*
 * Carries a component through its switches: EnsureCreated gives the creation step, and SyncSwitch
 * compares the wanted state with the last one reported and calls a hook on a change. Position and
 * activity pass straight to the object.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace zentrix {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) SyncSwitch();
}

Vec2 Component::Position() const {
    return object_->Position();
}
void Component::SetPosition(Vec2 position) {
    object_->SetPosition(position);
}
void Component::SetActive(bool active) {
    object_->SetActive(active);
}
bool Component::IsActiveSelf() const {
    return object_->IsActiveSelf();
}
bool Component::IsActiveInScene() const {
    return object_->IsActiveInScene();
}

void Component::StartTask(Task task) {
    if (IsActiveInScene()) World::Get().tasks_.Start(*this, std::move(task));
}

void Component::EnsureCreated() {
    if (created_ || !IsActiveInScene()) return;
    // Set before the hook, so a throwing OnCreate is not run again.
    created_ = true;
    Guarded([this] { OnCreate(); });
}

void Component::SyncSwitch() {
    const bool on = created_ && enabled_ && IsActiveInScene();
    if (on == on_) return;
    // Stored first, so a hook that calls SetEnabled compares against the new state.
    on_ = on;
    if (on) World::Get().Enlist(*this);
    Guarded([this, on] { on ? OnSwitchedOn() : OnSwitchedOff(); });
}

}  // namespace zentrix

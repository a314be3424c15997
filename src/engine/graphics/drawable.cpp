/*
 * Lists the switched-on drawables, tells their objects when they enter or leave the main camera's
 * view, and draws the visible ones from back to front. Removal nulls an entry instead of erasing
 * it, so a walk in progress keeps its indices; RunViewTests closes the gaps once its own walk is
 * over.
 */
#include "engine/graphics/drawable.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"

namespace zentrix {

Drawable::~Drawable() {
    if (IsOn() && Stage::Find()) Stage::Get().Remove(*this);
}

void Drawable::ReadFields(Fields& fields) {
    fields.Read("order", order);
    fields.Read("visible", visible_);
}

void Drawable::OnSwitchedOn() {
    Stage::Get().drawables_.push_back(this);
}

void Drawable::OnSwitchedOff() {
    inView_ = false;
    Stage::Get().Remove(*this);
}

void Stage::Remove(const Drawable& drawable) {
    const auto found = std::find(drawables_.rbegin(), drawables_.rend(), &drawable);
    if (found != drawables_.rend()) *found = nullptr;
}

void Stage::RunViewTests() {
    // Without a camera the view overlaps nothing, so whatever was in view gets OnLeaveView.
    const Rect view = Camera::main ? Camera::main->ViewRect() : Drawable::kNowhere;
    // The hooks switch objects on and off, so the list is walked by index.
    for (std::size_t i = 0; i < drawables_.size(); ++i) {
        Drawable* drawable = drawables_[i];
        if (!drawable || !drawable->reportsView) continue;
        const bool inView = drawable->visible_ && view.Overlaps(drawable->WorldBounds());
        if (inView == drawable->inView_) continue;
        // Stored before the hooks run, so if one switches this drawable off, the reset in
        // OnSwitchedOff stands.
        drawable->inView_ = inView;
        drawable->Object().Notify(inView ? &Component::OnEnterView : &Component::OnLeaveView);
    }
    std::erase(drawables_, nullptr);
}

void Stage::Draw(Renderer& renderer) {
    if (!Camera::main) return;
    const Rect view = Camera::main->ViewRect();
    queue_.clear();
    for (std::size_t i = 0; i < drawables_.size(); ++i) {
        const Drawable* drawable = drawables_[i];
        if (drawable && drawable->visible_ && view.Overlaps(drawable->WorldBounds()))
            queue_.emplace_back(drawable->order, i);
    }
    // Pairs compare by order, then by list index, which puts the later of two equals in front.
    std::ranges::sort(queue_);

    renderer.SetView(Camera::main->WorldToInterface());
    for (const auto& entry : queue_) Guarded([&] { drawables_[entry.second]->Draw(renderer); });
    renderer.SetView({});
}

}  // namespace zentrix

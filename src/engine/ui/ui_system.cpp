/*
 * Flattens the trees under the canvases into one list, bottom first, and uses it both to draw and
 * to find what a pointer hits. Collect rebuilds entries_ through Visit; Draw walks it forwards,
 * TopAt backwards. RoutePointers turns each event into a press, drag, release or wheel step, and
 * grips_ remembers which element each pointer holds between events. Entry pointers aim into
 * entries_, so they hold only until the next Collect.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace zentrix {
namespace {

constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 90;
constexpr float kDoubleTapSeconds = 0.3f;
constexpr float kDoubleTapReach = 24;

std::string LabelOf(const Button& button) {
    for (Text* text : button.Object().GetAllBelow<Text>()) {
        if (text->IsOn() && !text->GetText().empty()) return text->Block().Plain();
    }
    return {};
}

}  // namespace

bool UiSystem::Entry::Shows(Vec2 screenPoint) const {
    return Rect{{}, kInterfaceSize}.Contains(screenPoint) && (!state.clip || state.clip->Contains(screenPoint));
}

// An object scaled to nothing has no inverse, so the cross product is tested before Local is used.
// The tint isn't looked at here, though Draw skips what is transparent.
bool UiSystem::Entry::Catches(Vec2 screenPoint) const {
    const std::optional<Rect> area = state.takesInput ? element->PointerArea(state) : std::nullopt;
    const bool hasArea = area && Cross(state.toScreen.xAxis, state.toScreen.yAxis) != 0;
    return hasArea && Shows(screenPoint) && area->Contains(Local(screenPoint));
}

// Dead handles go first, since the search reads through the rest. Among equal orders the newest
// lies on top: a new 5 in 0, 5, 10 goes right before the 10.
void UiSystem::AddCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [](const Handle<Canvas>& old) { return !old; });
    const auto above = [&canvas](const Handle<Canvas>& other) { return other->sortOrder > canvas.sortOrder; };
    canvases_.insert(std::ranges::find_if(canvases_, above), &canvas);
}

void UiSystem::Collect() {
    entries_.clear();
    // Turns y over and moves the origin: (100, 50) from the middle becomes (740, 310) in the view.
    const UiState view{.toScreen = {{1, 0}, {0, -1}, kInterfaceSize / 2}, .size = kInterfaceSize};
    for (const Handle<Canvas>& canvas : canvases_) {
        if (canvas && canvas->IsOn()) Visit(canvas->Object(), view);
    }
}

// The state comes by value, so siblings start from the same parent state. Arrange runs before the
// rectangle is read, because it may set this object's size and its children's places.
void UiSystem::Visit(SceneObject& object, UiState state) {
    // Arranging may add a rectangle, so the list is walked by index.
    const std::size_t first = entries_.size();
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* element = dynamic_cast<UiElement*>(object.Components()[i].get());
        if (!element || !element->IsOn()) continue;
        element->Arrange();
        entries_.push_back({element});
    }

    Vec2 position = object.localPosition;
    if (const auto* rect = object.Get<UiRect>()) {
        // An anchor of (1, 1) in a parent of 400 x 200 shifts the object by (200, 100).
        position += (rect->anchor - Vec2{0.5f, 0.5f}) * state.size;
        state.size = rect->size;
    }
    state.toScreen = state.toScreen * Affine::From(position, object.localRotation, object.localScale);
    // All effects come before the first copy, so a tint or mask also reaches elements listed ahead
    // of it on the same object.
    for (std::size_t i = first; i < entries_.size(); ++i) entries_[i].element->Affect(state);
    for (std::size_t i = first; i < entries_.size(); ++i) entries_[i].state = state;

    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) Visit(*child, state);
    }
}

void UiSystem::Draw(Renderer& renderer) {
    Collect();
    renderer.SetView({});
    std::optional<Rect> clip;
    for (const auto& [element, state] : entries_) {
        if (state.tint.a <= 0) continue;
        if (state.clip && !state.clip->Overlaps(state.toScreen.Bounds(state.Box()))) continue;
        // Set only on a change; the last call below leaves no clip behind for later drawing.
        if (state.clip != clip) renderer.SetClip(clip = state.clip);
        Guarded([&] { element->Draw(renderer, state); });
    }
    renderer.SetClip(std::nullopt);
}

const UiSystem::Entry* UiSystem::TopAt(Vec2 screenPoint) const {
    const auto top = std::find_if(entries_.rbegin(), entries_.rend(),
                                  [screenPoint](const Entry& entry) { return entry.Catches(screenPoint); });
    return top == entries_.rend() ? nullptr : &*top;
}

const UiSystem::Entry* UiSystem::EntryOf(const UiElement* element) const {
    const auto found = std::ranges::find(entries_, element, &Entry::element);
    return found == entries_.end() ? nullptr : &*found;
}

bool UiSystem::IsGripped(const UiElement* element) const {
    return std::ranges::any_of(grips_, [element](const Grip& grip) { return grip.element == element; });
}

// The same button may be tapped fast; only a different one, hit within 0.3 seconds and 24 units of
// the last click, counts as an echo.
bool UiSystem::IsEcho(const Entry* target, Vec2 screenPoint) const {
    return target && target->element != lastClick_.button && dynamic_cast<Button*>(target->element) &&
           Time::RealNow() - lastClick_.time < kDoubleTapSeconds &&
           Distance(screenPoint, lastClick_.point) < kDoubleTapReach;
}

bool UiSystem::WouldIgnoreTap(Vec2 screenPoint) {
    Collect();
    return IsEcho(TopAt(screenPoint), screenPoint);
}

void UiSystem::RoutePointers() {
    for (const PointerEvent& event : Input::PointerEvents()) Guarded([&] { Route(event); });
}

void UiSystem::Route(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    const auto grip = std::ranges::find(grips_, event.id, &Grip::pointer);
    if (event.kind == Move && grip == grips_.end()) return;

    // Afresh for every event: the one before may have opened a panel over this one's button.
    Collect();
    const Entry* top = TopAt(event.position);
    if (event.kind == Down) {
        // Ends a grip that this pointer still holds, as not completed, before it can take another.
        Release(event.id, nullptr);
        if (IsEcho(top, event.position)) {
            // Restarting the clock swallows a whole run of quick taps: after a click at 0 seconds,
            // taps at 0.2 and 0.4 are both dropped.
            lastClick_.time = Time::RealNow();
        } else if (top && !IsGripped(top->element)) {
            Press(*top, event);
        }
    } else if (event.kind == Move) {
        Drag(*grip, event.position);
    } else if (event.kind == Up) {
        Release(event.id, top ? top->element : nullptr);
    } else if (auto* list = top ? top->element->Object().GetInParents<ScrollView>() : nullptr) {
        list->ScrollBy(-event.wheel * kWheelStep);
    }
}

void UiSystem::Press(const Entry& entry, const PointerEvent& event) {
    grips_.push_back({event.id, entry.element, event.position});
    entry.element->OnPointerDown(entry.Local(event.position));
}

void UiSystem::Drag(Grip& grip, Vec2 position) {
    const Entry* entry = EntryOf(grip.element);
    if (!entry) return;

    const Entry* list = EntryOf(entry->element->Object().GetInParents<ScrollView>());
    // Past 12 units the press is cancelled and the list takes over from the starting point, so it
    // catches up the whole way. A list that some pointer already grips isn't taken again.
    if (list && !IsGripped(list->element) && Distance(position, grip.start) > kDragThreshold) {
        entry->element->OnPointerUp(false);
        entry = list;
        grip.element = list->element;
        list->element->OnPointerDown(list->Local(grip.start));
    }
    entry->element->OnPointerMove(entry->Local(position));
}

void UiSystem::Release(int pointer, const UiElement* over) {
    const auto grip = std::ranges::find(grips_, pointer, &Grip::pointer);
    if (grip == grips_.end()) return;
    UiElement* element = grip->element;
    if (element == over && dynamic_cast<Button*>(element)) lastClick_ = {element, grip->start, Time::RealNow()};
    // The grip goes before the handler runs, so the pointer is free whatever the handler does. The
    // element is null if it was destroyed meanwhile.
    grips_.erase(grip);
    if (element) element->OnPointerUp(element == over);
}

std::vector<UiSystem::VisibleText> UiSystem::VisibleTexts() {
    Collect();
    std::vector<VisibleText> texts;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        auto* text = dynamic_cast<Text*>(entry->element);
        const Vec2 middle = entry->state.toScreen.origin;
        if (!text || text->GetText().empty() || text->color.a * entry->state.tint.a <= 0) continue;
        // Only pictures that catch pointers count as covers, so one without blocksInput hides
        // nothing.
        const auto covers = [middle](const Entry& above) {
            return dynamic_cast<Image*>(above.element) && above.Catches(middle);
        };
        if (!entry->Shows(middle) || std::any_of(entry, entries_.end(), covers)) continue;
        texts.push_back({text->Block().Plain(), text->Block().Overflows()});
    }
    return texts;
}

std::vector<UiSystem::PressableButton> UiSystem::PressableButtons() {
    // The middle first, then towards each corner, for a button that is partly covered.
    constexpr Vec2 kProbes[] = {{0, 0}, {-0.4f, 0.4f}, {0.4f, 0.4f}, {-0.4f, -0.4f}, {0.4f, -0.4f}};
    Collect();
    std::vector<PressableButton> buttons;
    for (const Entry& entry : entries_) {
        const auto* button = dynamic_cast<Button*>(entry.element);
        if (!button || !button->interactable) continue;
        for (const Vec2 probe : kProbes) {
            // Probes are shares of the size: (-0.4, 0.4) on a 200 x 80 button is (-80, 32) from
            // its middle.
            const Vec2 point = entry.state.toScreen.Apply(probe * entry.state.size);
            if (TopAt(point) != &entry) continue;
            buttons.push_back({button->Object().name, LabelOf(*button), point});
            break;
        }
    }
    return buttons;
}

}  // namespace zentrix

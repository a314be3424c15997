#pragma once

#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/ui/element.h"

namespace zentrix {

class Canvas;
struct PointerEvent;

// Draws the canvases and hands each pointer to the topmost element under it. All but drawing works with no window.
class UiSystem : public Service<UiSystem> {
public:
    struct VisibleText {
        std::string text;  // Without markup.
        bool overflows = false;
    };
    struct PressableButton {
        std::string name;
        std::string label;  // The first text on it.
        Vec2 point;         // In the view, where a press reaches it.
    };

    void AddCanvas(Canvas& canvas);
    void RoutePointers();
    void Draw(Renderer& renderer);

    // What a player could read and press now: in view and under no panel. Both are in drawing order.
    std::vector<VisibleText> VisibleTexts();
    std::vector<PressableButton> PressableButtons();
    // Where an element's middle is in the view; none while it does not show.
    std::optional<Vec2> ScreenPointOf(const UiElement& element);

private:
    struct Entry {
        UiElement* element;
        UiState state;

        bool Shows(Vec2 screenPoint) const;
        bool Catches(Vec2 screenPoint) const;
        Vec2 Local(Vec2 screenPoint) const { return state.toScreen.Inverse().Apply(screenPoint); }
    };
    struct Grip {
        int pointer;
        Handle<UiElement> element;
        Vec2 start;
    };

    void Collect();
    void Visit(SceneObject& object, UiState state);
    const Entry* TopAt(Vec2 screenPoint) const;
    const Entry* EntryOf(const UiElement* element) const;
    bool IsGripped(const UiElement* element) const;

    void Route(const PointerEvent& event);
    void Press(const Entry& entry, const PointerEvent& event);
    void Drag(Grip& grip, Vec2 position);
    void Release(int pointer, const UiElement* over);

    std::vector<Handle<Canvas>> canvases_;
    std::vector<Entry> entries_;  // Of the last Collect, bottom first.
    std::vector<Grip> grips_;
};

}  // namespace zentrix

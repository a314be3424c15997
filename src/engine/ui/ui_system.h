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
    // The second half of a double tap must not reach a button that the first has uncovered or brought up.
    bool WouldIgnoreTap(Vec2 screenPoint);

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
    struct Click {
        Handle<UiElement> button;
        Vec2 point;
        float time = -1;
    };

    void Collect();
    void Visit(SceneObject& object, UiState state);
    const Entry* TopAt(Vec2 screenPoint) const;
    const Entry* EntryOf(const UiElement* element) const;
    bool IsGripped(const UiElement* element) const;
    bool IsEcho(const Entry* target, Vec2 screenPoint) const;

    void Route(const PointerEvent& event);
    void Press(const Entry& entry, const PointerEvent& event);
    void Drag(Grip& grip, Vec2 position);
    void Release(int pointer, const UiElement* over);

    std::vector<Handle<Canvas>> canvases_;
    std::vector<Entry> entries_;  // Of the last Collect, bottom first.
    std::vector<Grip> grips_;
    Click lastClick_;
};

}  // namespace zentrix

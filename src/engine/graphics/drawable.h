#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/service.h"

namespace zentrix {

class Renderer;

// Something drawn in the world. Its object hears OnEnterView and OnLeaveView as it comes and goes.
// A subclass that overrides one of the hooks below calls it too.
class Drawable : public Component {
public:
    // Higher is nearer (see sorting_order.h); of two equals, the one switched on later is in front.
    int order = 0;

    ~Drawable() override;

    // A hidden drawable goes on stepping, and counts as out of view.
    void SetVisible(bool visible) { visible_ = visible; }

    virtual Rect WorldBounds() const = 0;
    // The renderer's view is the camera's, so positions are the world's.
    virtual void Draw(Renderer& renderer) = 0;

    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

protected:
    // False for a mere trimming, whose coming and going is not that of its object.
    bool reportsView = true;

    // The bounds of a drawable that has nothing to show: they overlap no view.
    static constexpr Rect kNowhere{{1e9f, 1e9f}, {-1e9f, -1e9f}};

private:
    friend class Stage;

    bool visible_ = true;
    bool inView_ = false;
};

// The drawables that are switched on.
class Stage : public Service<Stage> {
public:
    // Raises OnEnterView and OnLeaveView. It needs no renderer.
    void RunViewTests();
    // Draws what the main camera sees.
    void Draw(Renderer& renderer);

private:
    friend class Drawable;

    void Remove(const Drawable& drawable);

    // In the order of switching on. One that leaves is nulled, and the list closed up after the view tests.
    std::vector<Drawable*> drawables_;
    // The order and the place in the list above of each that is to be drawn.
    std::vector<std::pair<int, std::size_t>> queue_;
};

}  // namespace zentrix

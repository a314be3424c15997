#pragma once

#include "engine/ui/canvas.h"

namespace zentrix {

// A part of the battle's screen drawn at more than this opacity hides the play under it.
inline constexpr float kHidingOpacity = 0.5f;

// The world under a rectangle of the battle's screen, given by its middle and size as a UiRect is.
Rect WorldUnder(Vec2 middle, Vec2 size);

// Fades a part of the battle's screen while the hero, an enemy or a pit that the hero has yet to cross is behind it. It
// takes touches all the same.
class SeeThrough : public CanvasGroup {
public:
    // `size` is that of what it covers, around its object.
    explicit SeeThrough(Vec2 size) : size_(size) {}

    // It also fades for as long as this is switched on.
    const SceneObject* givesWayTo = nullptr;

    // The world under what it draws.
    Rect Covered() const { return WorldUnder(Position(), size_); }
    // Shown, and not faded enough to show the play through.
    bool Hides() const;

    void OnAfterFrame(float deltaTime) override;

private:
    bool HidesPlay() const;

    Vec2 size_;
};

}  // namespace zentrix

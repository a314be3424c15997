#pragma once

#include "engine/ui/canvas.h"

namespace zentrix {

// Fades a part of the battle's screen while the hero, an enemy or a pit that the hero has yet to cross is behind it. It
// takes touches all the same.
class SeeThrough : public CanvasGroup {
public:
    // `size` is that of what it covers, around its object.
    explicit SeeThrough(Vec2 size) : size_(size) {}

    // It also fades for as long as this is switched on.
    const SceneObject* givesWayTo = nullptr;

    void OnAfterFrame(float deltaTime) override;

private:
    bool HidesPlay() const;

    Vec2 size_;
};

}  // namespace zentrix

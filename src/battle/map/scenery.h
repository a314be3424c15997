#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zentrix {

class Drawable;
class SpriteRenderer;

// Moves a layer with a share of the camera's motion: 0 stays with the world, 1 with the camera.
class ParallaxScrolling : public Component {
public:
    float parallaxEffect = 0;
    float climbEffect = 0;
    // The width after which an endless layer repeats; 0 for one that spans the map.
    float length = 0;

    void OnFirstActivation() override { startpos_ = Position(); }
    void OnFrame(float deltaTime) override;

private:
    Vec2 startpos_;
};

// Keeps the background behind the view.
class ScrollBackground : public Component {
public:
    float speed = 0.5f;
    Drawable* render = nullptr;

    void SetSpeed(int newSpeed) { speed = static_cast<float>(newSpeed); }

    void OnFrame(float deltaTime) override;
    void OnAfterFrame(float deltaTime) override;
};

// Marks an effect of the scenery, which runs only near the view.
class EnvirontmentEffect : public Component {};

// Shows the sprites and runs the effects below it only while the camera is there.
class AutoEnableSprite : public Component {
public:
    bool canControlSpriteVisible = true;
    // The sprites move, so their rectangles are measured anew each frame.
    bool canMove = false;

    void OnAuthoringCheck() override;
    void OnFrame(float deltaTime) override;

private:
    struct Entry {
        Handle<SpriteRenderer> sprite;
        Rect bounds;
    };

    std::vector<Entry> listSprite_;
    std::vector<EnvirontmentEffect*> particles_;
};

}  // namespace zentrix

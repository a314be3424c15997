#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"

namespace zentrix {

class Renderer;

// Makes, moves and draws particles, in world units with y up. A pair of numbers is the range of a random draw; the
// draws are cosmetic and never touch the simulation's.
class ParticleEmitter {
public:
    // Each particle takes one of these, or with `animate` shows them all in turn.
    std::vector<const Sprite*> sprites;
    bool animate = false;
    bool additive = false;

    // After `delay`, `burst` particles at once and `rate` a second for `duration`; with `loop`, again and again.
    float delay = 0;
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    // Starts as if it had been running for a while.
    bool prewarm = false;

    Vec2 area;
    Vec2 life{1, 1};
    Vec2 speed;
    Vec2 angle{0, 360};
    Vec2 size{1, 1};  // Times the sprite's own.
    Vec2 rotation;
    Vec2 spin;
    bool alignToVelocity = false;
    float gravity = 0;  // Downward, in units a second squared.
    float drag = 0;
    float sway = 0;  // The speed of a slow drift from side to side.

    // Keys spread evenly over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    void ReadFields(Fields& fields);

    // Starts emitting from the beginning; particles that are alive go on.
    void Play();
    // Emits no more; particles that are alive go on.
    void Stop();
    void Clear();
    // Until the last particle must have died.
    bool IsPlaying() const { return emitting_ || timeToLastDeath_ > 0; }

    // New particles start from `source`. Returns true in the step in which the effect ends.
    bool Step(float deltaTime, const Affine& source = {});
    // `place` takes the particles' space to the renderer's.
    void Draw(Renderer& renderer, const Affine& place = {}, Color tint = {}) const;

    std::size_t Count() const { return particles_.size(); }
    // Of all particles, if there are any.
    Rect Bounds() const;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
        float swayPhase;
        const Sprite* sprite;
    };

    void Advance(float deltaTime, const Affine& source);
    void Emit(int count, const Affine& source);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    bool prewarmDue_ = false;
    float clock_ = 0;
    float owed_ = 0;
    float timeToLastDeath_ = 0;
};

}  // namespace zentrix

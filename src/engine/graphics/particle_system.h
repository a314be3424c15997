#pragma once

#include "engine/core/signal.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/tinted.h"

namespace zentrix {

// A particle effect in the world. Its template fields are those of ParticleEmitter and the ones below.
class ParticleSystem : public Drawable, public Tinted {
public:
    ParticleEmitter emitter;
    // The particles move with the object, where they would otherwise be left behind in the world.
    bool local = false;
    bool playOnSwitchOn = true;
    // The last particle has died and no more will come.
    Signal<> stopped;

    void Play() { emitter.Play(); }
    void Stop() { emitter.Stop(); }
    bool IsPlaying() const { return emitter.IsPlaying(); }

    Rect WorldBounds() const override;
    void Draw(Renderer& renderer) override;
    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnAfterFrame(float deltaTime) override;

private:
    Affine ParticlesToWorld() const;
};

}  // namespace zentrix

#pragma once

#include "engine/core/signal.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/ui/element.h"

namespace zentrix {

// A particle effect in the interface. The emitter keeps its world units, of 72 interface units each.
class ParticleView : public UiElement {
public:
    ParticleEmitter emitter;
    bool playOnSwitchOn = false;
    // The last particle has died and no more will come.
    Signal<> stopped;

    void Play() { emitter.Play(); }

    void OnSwitchedOn() override {
        if (playOnSwitchOn) Play();
    }
    void OnSwitchedOff() override {
        emitter.Stop();
        emitter.Clear();
    }
    void OnAfterFrame(float deltaTime) override {
        if (emitter.Step(deltaTime)) stopped.Raise();
    }
    void Draw(Renderer& renderer, const UiState& state) override {
        emitter.Draw(renderer, state.ArtToScreen() * kArtToWorld.Inverse(), state.tint);
    }
};

}  // namespace zentrix

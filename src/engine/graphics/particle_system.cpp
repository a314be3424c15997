/*
 * Ties a ParticleEmitter to a scene object: switching on can start the effect, switching off ends
 * and clears it, and the step after each frame raises `stopped` when it has run out.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/fields.h"

namespace zentrix {

Affine ParticleSystem::ParticlesToWorld() const {
    return local ? Object().LocalToWorld() : Affine{};
}

Rect ParticleSystem::WorldBounds() const {
    // The emitter's bounds start from its first particle, so they must not be asked for without
    // one.
    return emitter.Count() > 0 ? ParticlesToWorld().Bounds(emitter.Bounds()) : kNowhere;
}

void ParticleSystem::Draw(Renderer& renderer) {
    emitter.Draw(renderer, ParticlesToWorld(), color);
}

void ParticleSystem::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    emitter.ReadFields(fields);
    fields.Read("color", color);
    fields.Read("local", local);
    fields.Read("playOnSwitchOn", playOnSwitchOn);
}

void ParticleSystem::OnSwitchedOn() {
    Drawable::OnSwitchedOn();
    if (playOnSwitchOn) Play();
}

void ParticleSystem::OnSwitchedOff() {
    Drawable::OnSwitchedOff();
    // After both calls the emitter no longer counts as playing, so a later step does not raise
    // `stopped`.
    emitter.Stop();
    emitter.Clear();
}

// After the frame, when the object has been put where it belongs.
void ParticleSystem::OnAfterFrame(float deltaTime) {
    // The object's place is applied once: here at a particle's birth, or with `local` when it is
    // drawn.
    if (emitter.Step(deltaTime, local ? Affine{} : Object().LocalToWorld())) stopped.Raise();
}

}  // namespace zentrix

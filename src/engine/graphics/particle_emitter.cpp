/*
 * Runs one particle effect over time. Play sets the clock and the flags; Step runs Advance, which
 * moves the living particles, drops those past their life and then has Emit add the burst and the
 * steady stream. The effect lasts until emission has ended and timeToLastDeath_ has run out, even
 * if no particle is left by then. Draw and Bounds show the particles as the last step left them.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/graphics/renderer.h"

namespace zentrix {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kSwayRate = 1.7f;

float Pick(Vec2 range) {
    return Random::Cosmetic().Real(range.x, range.y);
}

template <class T>
T Sample(const std::vector<T>& keys, float t, T fallback) {
    if (keys.empty()) return fallback;
    // A place among the keys: three keys at t = 0.75 give 1.5, halfway between the second and the
    // third. At t = 1 the next key is held to the last.
    const float at = t * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(at);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], at - static_cast<float>(index));
}

}  // namespace

void ParticleEmitter::ReadFields(Fields& fields) {
    fields.Require("sprites", sprites);
    fields.Read("animate", animate);
    fields.Read("additive", additive);
    fields.Read("delay", delay);
    fields.Read("burst", burst);
    fields.Read("rate", rate);
    fields.Read("duration", duration);
    fields.Read("loop", loop);
    fields.Read("prewarm", prewarm);
    fields.Read("area", area);
    fields.Read("life", life);
    fields.Read("speed", speed);
    fields.Read("angle", angle);
    fields.Read("size", size);
    fields.Read("rotation", rotation);
    fields.Read("spin", spin);
    fields.Read("alignToVelocity", alignToVelocity);
    fields.Read("gravity", gravity);
    fields.Read("drag", drag);
    fields.Read("sway", sway);
    fields.Read("sizeOverLife", sizeOverLife);
    fields.Read("colorOverLife", colorOverLife);
    // Emit picks from the sprites and Draw divides by a particle's life, so the one may not be
    // empty nor the other zero.
    if (sprites.empty() || life.x <= 0 || life.y < life.x) fields.Fail("particles need a sprite and a life above 0");
    // Room for a burst and the stream that can be alive with it: a burst of 10 and a rate of 20
    // with lives up to 2 make 51.
    particles_.reserve(burst + static_cast<std::size_t>(rate * life.y) + 1);
}

void ParticleEmitter::Play() {
    emitting_ = burstDue_ = true;
    prewarmDue_ = prewarm;
    clock_ = -delay;
    owed_ = 0;
}

void ParticleEmitter::Stop() {
    emitting_ = false;
}

void ParticleEmitter::Clear() {
    particles_.clear();
    timeToLastDeath_ = 0;
}

bool ParticleEmitter::Step(float deltaTime, const Affine& source) {
    // Makes the end be reported once. After Stop and Clear together the emitter is not playing
    // either, and no end is reported.
    if (!IsPlaying()) return false;
    if (std::exchange(prewarmDue_, false)) {
        // A life of up to 2 takes about 20 steps, which also use up the delay.
        for (float time = 0; time < life.y; time += kPrewarmStep) Advance(kPrewarmStep, source);
    }
    Advance(deltaTime, source);
    if (IsPlaying()) return false;
    particles_.clear();
    return true;
}

void ParticleEmitter::Advance(float deltaTime, const Affine& source) {
    // Exponential, so that the damping does not depend on how time is cut: two steps of 0.1 damp
    // like one of 0.2.
    const float damping = std::exp(-drag * deltaTime);
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.velocity = (particle.velocity - Vec2{0, gravity * deltaTime}) * damping;
        particle.position += particle.velocity * deltaTime;
        if (sway != 0)
            particle.position.x += sway * std::sin(particle.swayPhase + particle.age * kSwayRate) * deltaTime;
        particle.rotation += particle.spin * deltaTime;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    timeToLastDeath_ -= deltaTime;

    if (!emitting_) return;
    clock_ += deltaTime;
    if (clock_ < 0) return;
    if (std::exchange(burstDue_, false)) Emit(burst, source);
    // Fractions carry over: a rate of 25 in steps of 0.1 owes 2.5 each time, so it emits 2, then
    // 3.
    owed_ += rate * deltaTime;
    Emit(static_cast<int>(owed_), source);
    owed_ -= std::floor(owed_);
    // A lone burst without `loop` is over at once; with `loop` it waits out `duration` before the
    // next.
    if (clock_ >= duration || (rate == 0 && !loop)) {
        emitting_ = burstDue_ = loop;
        // Back to 0 and not to -delay, so the delay passes once, before the first round.
        clock_ = 0;
    }
}

void ParticleEmitter::Emit(int count, const Affine& source) {
    // Advance calls this with 0 too, which must not put off the end of the effect.
    if (count <= 0) return;
    // The end is timed by the longest possible life, so that what waits for it does not depend on the draws.
    timeToLastDeath_ = life.y;
    const float scale = source.yAxis.Length();
    // Leaves out a mirror, which would turn a sprite upside down.
    const float turn = source.yAxis.Degrees() - 90;
    // With `alignToVelocity` the turn is left out below, because `source` has already turned the
    // velocity and Draw adds its angle.
    for (int i = 0; i < count; ++i) {
        particles_.push_back({.position = source.Apply(area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})}),
                              .velocity = source.ApplyToVector(Vec2::FromDegrees(Pick(angle))) * Pick(speed),
                              .age = 0,
                              .life = Pick(life),
                              .size = Pick(size) * scale,
                              .rotation = Pick(rotation) + (alignToVelocity ? 0 : turn),
                              .spin = Pick(spin),
                              .swayPhase = Pick({0, 2 * kPi}),
                              .sprite = sprites[static_cast<std::size_t>(Random::Cosmetic().Index(sprites.size()))]});
    }
}

void ParticleEmitter::Draw(Renderer& renderer, const Affine& place, Color tint) const {
    for (const Particle& particle : particles_) {
        // Advance has removed the particles that reached their life, so this stays within 0 to 1.
        // With four sprites 0.6 shows frame 2, counted from 0.
        const float t = particle.age / particle.life;
        const auto frame =
            std::min(static_cast<std::size_t>(t * static_cast<float>(sprites.size())), sprites.size() - 1);
        const float scale = particle.size * Sample(sizeOverLife, t, 1.0f);
        const float degrees = particle.rotation + (alignToVelocity ? particle.velocity.Degrees() : 0);
        renderer.DrawSprite(
            animate ? *sprites[frame] : *particle.sprite,
            place * Affine::From(particle.position, degrees, {scale, scale}) * kArtToWorld,
            {.tint = tint * Sample(colorOverLife, t, Color{}), .blend = additive ? Blend::Additive : Blend::Alpha});
    }
}

Rect ParticleEmitter::Bounds() const {
    Rect bounds{particles_.front().position, particles_.front().position};
    float reach = 0;
    for (const Particle& particle : particles_) {
        bounds = bounds.Including(particle.position);
        reach = std::max(reach, particle.size * std::max(particle.sprite->box.Width(), particle.sprite->box.Height()));
    }
    // Values between keys do not exceed the largest key, so that one bounds the growth.
    const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
    return bounds.Grown(reach * growth / kArtPerWorldUnit);
}

}  // namespace zentrix

/*
 * Tracks hostile colliders near the hero from frame to frame and foretells where they will be.
 * Watch must run once a frame, since it derives velocity from the distance moved since its last
 * call and counts down each threat's delay. Touching only reads that state, and passes over
 * threats whose delay is still running.
 */
#include "playtest/bot/threats.h"

#include <array>

#include "battle/camera/red_zone.h"
#include "battle/layers.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr LayerMask kHostile{Layer::EnemyShot, Layer::EnemyAttack, Layer::BossShot, Layer::BossBlob, Layer::Zone};
constexpr float kSight = 11;
constexpr int kReactionFrames = 20;
constexpr int kOverlookedPercent = 35;
// Even what was overlooked is seen in the end, if it stays.
constexpr int kOverlookedFrames = 150;

}  // namespace

void Threats::Watch(Vec2 hero) {
    std::array<Collider*, 64> room{};
    const auto near = Physics::OverlapCircleAll(hero, kSight, kHostile, room);
    std::erase_if(threats_,
                  [near](const Threat& t) { return std::ranges::find(near, t.collider.Get()) == near.end(); });

    for (Collider* collider : near) {
        if (collider->Object().GetInParents<RedZone>()) continue;
        const Rect bounds = collider->Bounds();
        const auto known = std::ranges::find(threats_, collider, [](const Threat& t) { return t.collider.Get(); });
        if (known == threats_.end()) {
            const bool overlooked = random_.Int(1, 100) <= kOverlookedPercent;
            threats_.push_back({collider, bounds, {}, 0, overlooked ? kOverlookedFrames : kReactionFrames});
            continue;
        }
        const Vec2 velocity = (bounds.Center() - known->bounds.Center()) / Time::kFrame;
        const bool falls = collider->Body() && velocity.y != known->velocity.y;
        // A vertical speed that changed since the last frame marks a body as falling; a steady one
        // is taken to fly straight.
        known->gravity = falls ? collider->Body()->gravityScale * Physics::kGravity : 0;
        known->velocity = velocity;
        known->bounds = bounds;
        --known->framesToNotice;
    }
}

std::uint64_t Threats::Touching(const Rect& box, float seconds) const {
    std::uint64_t touching = 0;
    for (std::size_t i = 0; i < threats_.size(); ++i) {
        const Threat& threat = threats_[i];
        if (threat.framesToNotice > 0) continue;
        // This is v*t - g*t*t/2: with a vertical velocity of -2 and gravity 10, half a second
        // gives (-2 - 2.5) * 0.5 = -2.25.
        const Vec2 moved = (threat.velocity - Vec2{0, threat.gravity * seconds / 2}) * seconds;
        // The bit is the threat's index, which stays below 64 because Watch keeps no more than its
        // 64 slots can hold. Indexes hold until the next Watch, so masks from several moments can
        // be joined to count a threat once.
        if (box.Overlaps({threat.bounds.min + moved, threat.bounds.max + moved})) touching |= std::uint64_t{1} << i;
    }
    return touching;
}

}  // namespace zentrix

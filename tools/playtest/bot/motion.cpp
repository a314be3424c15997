/*
 * Predicts the hero's movement one frame at a time, so that a move can be tried against the
 * terrain before it is made. A caller loops over Plan::At, which turns a plan and the present
 * motion into controls, and Motion::Step, which applies them. Step obeys the controls first, then
 * moves sideways, then up or down at the new x.
 */
#include "playtest/bot/motion.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kFootRadius = 0.3f;
// The most that a slope rises within the foot's reach.
constexpr float kStepUp = 0.35f;
constexpr float kNearEnough = 0.12f;

}  // namespace

void Motion::Obey(Controls controls, const Ability& ability) {
    crouching = controls.crouch && !jumping;
    // In a jump the hero keeps its speed until it is steered.
    if (controls.direction != 0 || !jumping)
        velocity.x = crouching ? 0 : static_cast<float>(controls.direction) * ability.speed;
    if (!controls.jump) return;

    if (crouching) {
        if (!ground || !ground->oneWay) return;
        // Drops 0.525, more than any grip in Step, so the platform just left is not found again as
        // ground.
        soles.y -= kStepUp * 1.5f;
        ground = nullptr;
    } else if (!jumping || CanJumpAgain(ability)) {
        // Must be read before jumping is set. A jump after walking off an edge still counts as the
        // first.
        secondJump = jumping;
        jumping = true;
        riseLeft = ability.riseTime;
        ground = nullptr;
    }
}

void Motion::Step(Controls controls, const Ability& ability, const Terrain& terrain) {
    Obey(controls, ability);
    if (riseLeft > 0) {
        // Set anew each frame, so the push fades as riseLeft runs out.
        velocity.y = riseLeft * ability.jumpForce * (secondJump || ability.lowJump ? 0.5f : 1);
        riseLeft -= Time::kFrame;
    }
    velocity.y -= (velocity.y < 0 ? ability.fallGravity : Physics::kGravity) * Time::kFrame;

    const float x = std::clamp(soles.x + velocity.x * Time::kFrame, ability.minX, ability.maxX);
    const float front = x + std::copysign(kFootRadius, velocity.x);
    // A blocked step keeps x but not at the cost of velocity, so the hero moves on once the way is
    // free.
    if (!terrain.Blocks(front, soles.y + (ground ? kStepUp : 0.05f), soles.y + 0.5f)) soles.x = x;

    const float y = soles.y + velocity.y * Time::kFrame;
    const float grip = ground ? kStepUp : 0.02f;
    // Searches from the old height to the new one, so a fast fall cannot skip a thin surface. On
    // the ground the wider grip keeps the feet on a downward slope.
    ground = velocity.y <= 0 ? terrain.Between(soles.x, y - grip, soles.y + grip) : nullptr;
    if (ground) {
        soles.y = ground->top.y;
        velocity.y = riseLeft = 0;
        jumping = secondJump = false;
    } else if (velocity.y <= 0 && terrain.Blocks(soles.x, y, y + 0.1f)) {
        ground = terrain.Between(soles.x, y, y + 1);  // Carried sideways into a slope.
        soles.y = ground ? ground->top.y : y;
    } else if (velocity.y <= 0 || !terrain.Blocks(soles.x, y + 0.4f, y + 0.5f)) {
        soles.y = y;
    }
}

Controls Plan::At(int frame, const Motion& motion, const Motion::Ability& ability) const {
    Controls controls{.crouch = crouch && motion.ground};
    const float way = targetX - motion.soles.x;
    // In a jump, speed lasts until steered, so the plan keeps steering to turn back after an
    // overshoot.
    if (std::abs(way) > kNearEnough || (motion.jumping && motion.velocity.x != 0))
        controls.direction = way > 0 ? 1 : -1;
    // 0 jumps as soon as the rise ends, 6 only when falling at 6.
    const bool again = secondJumpAtFall && motion.CanJumpAgain(ability) && motion.velocity.y <= -*secondJumpAtFall;
    const bool pressAgain = frame == secondPressFrame && motion.jumping;
    controls.jump = again || pressAgain || (frame == jumpFrame && !motion.jumping);
    return controls;
}

std::vector<Plan> DoubleJumps(Fingers fingers, float targetX, int jumpFrame, bool far) {
    if (fingers == Fingers::tapping) return {{targetX, jumpFrame, {}, jumpFrame + kSecondTapFrames}};
    std::vector<Plan> plans{{targetX, jumpFrame, 0.0f}};
    // Falling a while first carries the hero farther.
    if (far) plans.push_back({targetX, jumpFrame, 6.0f});
    return plans;
}

}  // namespace zentrix

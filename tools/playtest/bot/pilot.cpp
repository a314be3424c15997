#include "playtest/bot/pilot.h"

#include <bit>

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/boss_wall.h"
#include "battle/hero/player_controller.h"
#include "battle/map/map_controller.h"
#include "battle/support/npc_controller.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr int kFramesPerChoice = 5;
constexpr int kLookAhead = 50;
constexpr int kLongestMove = 160;
constexpr float kHitCost = 3;
constexpr float kCompanionGap = 1.4f;
constexpr float kFallCost = 1000;
// A move under way is only given up for a clearly better one.
constexpr float kStubbornness = 0.05f;

Terrain Survey() {
    const MapController& map = *GameController::instance->currentMap;
    return {map.pointBeginPlayer->Position().x - 8, map.RightEdge(static_cast<int>(map.checkpointZones.size()) - 1)};
}

Motion::Ability AbilityOfHero() {
    const PlayerController& hero = *PlayerController::instance;
    return {.speed = hero.speedMoveMax * (hero.isSlow ? 1 - hero.slowRate / 100 : 1),
            .riseTime = hero.timeJump / 2,
            .jumpForce = hero.forceJump,
            .fallGravity = Physics::kGravity + hero.fallPull,
            .lowJump = hero.isLowJump};
}

Rect BodyOf(const Motion& motion) {
    return {motion.soles + Vec2{-0.42f, 0}, motion.soles + Vec2{0.42f, motion.crouching ? 1.25f : 1.8f}};
}

// The companion trails the hero and jumps when it does, so its part in a move is easy to foresee.
Rect BodyOfCompanion(float x, const Motion& hero) {
    return {{x - 0.3f, hero.soles.y}, {x + 0.3f, hero.soles.y + 1.3f}};
}

}  // namespace

Pilot::Pilot(std::uint64_t seed, bool dodges, Fingers fingers)
    : terrain_(Survey()),
      ability_(AbilityOfHero()),
      navigator_(std::in_place, terrain_, ability_, fingers),
      threats_(seed),
      dodges_(dodges),
      fingers_(fingers) {}

// A hero who stands inside something solid has walked into a barrier that has since been shot away.
void Pilot::CheckSurvey() {
    const PlayerController& hero = *PlayerController::instance;
    // Routes planned with a poisoned hero's low jump would outlast the poison.
    if (hero.isSlow) return;
    const Vec2 middle = hero.Position();
    if (!hero.isGround || !terrain_.Blocks(middle.x, middle.y - 0.3f, middle.y - 0.2f)) return;
    terrain_ = Survey();
    navigator_.emplace(terrain_, AbilityOfHero(), fingers_);
}

void Pilot::AimFor(const std::function<float(Vec2)>& badness) {
    CheckSurvey();
    const float behind = CameraController::instance->LeftBoundary() + 1;
    navigator_->AimFor([&](Vec2 point) { return point.x < behind ? kFallCost / 2 : badness(point); });
}

Controls Pilot::Steer() {
    const PlayerController& hero = *PlayerController::instance;
    if (dodges_) threats_.Watch(hero.Position());
    const Motion now = Sense();
    if (--framesToChoose_ <= 0) Choose(now);

    const Controls controls = plan_.At(planFrame_++, now, ability_);
    // A press in the rise is refused, and the second jump is still to come.
    secondJump_ |= controls.jump && now.jumping && hero.candoublejump;
    return controls;
}

Motion Pilot::Sense() {
    const PlayerController& hero = *PlayerController::instance;
    ability_ = AbilityOfHero();
    ability_.minX = CameraController::instance->LeftBoundary() + 1;
    ability_.maxX = BossWallX().value_or(ability_.maxX);

    Motion motion;
    motion.soles = {hero.Position().x, hero.foot->collider->Bounds().min.y};
    motion.velocity = hero.rid->Velocity();
    motion.jumping = hero.playerState == PlayerState::Jump;
    if (!motion.jumping) secondJump_ = false;
    motion.secondJump = secondJump_;
    if (motion.jumping && !hero.candoublejump && motion.velocity.y >= 0) {
        const float force = ability_.jumpForce * (secondJump_ || ability_.lowJump ? 0.5f : 1);
        motion.riseLeft = std::max(motion.velocity.y / force, Time::kFrame * 1.5f);
    } else if (motion.jumping && !hero.candoublejump) {
        motion.secondJump = true;
    }
    if (hero.isGround && !motion.jumping) {
        motion.ground = terrain_.Between(motion.soles.x, motion.soles.y - 0.35f, motion.soles.y + 0.35f);
    }
    // What the hero was last told moves it for one more frame.
    const int direction = (motion.velocity.x > 0) - (motion.velocity.x < 0);
    motion.Step({.direction = direction}, ability_, terrain_);
    return motion;
}

void Pilot::Choose(const Motion& now) {
    framesToChoose_ = kFramesPerChoice;
    float best = Rate(plan_, planFrame_, now) - kStubbornness;
    const auto consider = [&](const Plan& plan) {
        const float cost = Rate(plan, 0, now);
        if (cost >= best) return;
        best = cost;
        plan_ = plan;
        planFrame_ = 0;
    };

    const float x = now.soles.x;
    for (const float way : {0.0f, 0.6f, -0.6f, 1.5f, -1.5f, 3.0f, -3.0f, 4.5f, -4.5f, 8.0f, -8.0f}) {
        consider({x + way});
        // Against a wall a run-up changes nothing, so the jump could be put off for ever.
        const bool atWall = terrain_.Blocks(x + std::copysign(0.35f, way), now.soles.y + 0.35f, now.soles.y + 0.5f);
        for (const int jumpFrame : {0, 14}) {
            if (jumpFrame > 0 && (!now.ground || atWall)) continue;
            consider({x + way, jumpFrame});
            // A tap in the air is timed from the first one, which the plan under way made.
            if (fingers_ == Fingers::tapping && now.jumping) continue;
            for (const Plan& plan : DoubleJumps(fingers_, x + way, jumpFrame, true)) consider(plan);
        }
    }
    consider({.targetX = x, .crouch = true});
    if (now.ground && now.ground->oneWay) consider({.targetX = x, .jumpFrame = 2, .crouch = true});
}

float Pilot::Rate(const Plan& plan, int firstFrame, Motion motion) const {
    std::uint64_t hits = 0;
    std::uint64_t hitsOnCompanion = 0;
    const GameController& battle = *GameController::instance;
    std::optional<float> companionX;
    if (battle.currentMap->isVIPProtect) companionX = battle.npcController->Position().x;
    float cost = 0;
    for (int frame = 0; frame < kLongestMove && motion.soles.y > terrain_.Lowest() - 1; ++frame) {
        const Controls controls = plan.At(firstFrame + frame, motion, ability_);
        motion.Step(controls, ability_, terrain_);
        if (controls.jump) cost += Navigator::kJumpCost;
        cost += Time::kFrame;
        if (frame < kLookAhead) {
            const float seconds = static_cast<float>(frame + 2) * Time::kFrame;
            hits |= threats_.Touching(BodyOf(motion), seconds);
            if (!companionX) continue;
            companionX = std::clamp(*companionX, motion.soles.x - kCompanionGap, motion.soles.x + kCompanionGap);
            hitsOnCompanion |= threats_.Touching(BodyOfCompanion(*companionX, motion), seconds);
        } else if (motion.ground) {
            // The companion has one life, and no revive.
            const int wounds = std::popcount(hits) + 2 * std::popcount(hitsOnCompanion);
            return cost + navigator_->CostFrom(*motion.ground) + kHitCost * static_cast<float>(wounds);
        }
    }
    // The longest flight is the best of the bad ones: it may yet catch the far edge.
    return kFallCost - cost;
}

}  // namespace zentrix

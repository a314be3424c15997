/*
 * Works out how many seconds each surface is from a good place. The constructor simulates walks,
 * drops and jumps from every surface and stores each success as a link at its destination. AimFor
 * then spreads costs backward along those links, and CostFrom reads them, giving 0 until AimFor
 * has run. The terrain is held by reference and must outlive this object.
 */
#include "playtest/bot/navigator.h"

#include <queue>

#include "engine/core/time.h"

namespace zentrix {
namespace {

// A move that has not ended by then leaves no link.
constexpr int kLongestMove = 150;

}  // namespace

Navigator::Navigator(const Terrain& terrain, const Motion::Ability& ability, Fingers fingers)
    : terrain_(terrain), linksInto_(terrain.All().size()), costs_(terrain.All().size()) {
    // A route must not need the hero's very best.
    Motion::Ability modest = ability;
    modest.speed *= 0.95f;
    modest.jumpForce *= 0.97f;

    for (const Terrain::Surface& from : terrain.All()) {
        const float x = from.top.x;
        if (from.oneWay) TryMove(from, {.targetX = x, .jumpFrame = 2, .crouch = true}, modest);
        for (const float way : {-0.35f, 0.35f, -2.0f, 2.0f}) TryMove(from, {x + way}, modest);
        for (const float way : {0.0f, -1.5f, 1.5f, -3.0f, 3.0f, -4.5f, 4.5f, -8.0f, 8.0f}) {
            TryMove(from, {x + way, 0}, modest);
            for (const Plan& plan : DoubleJumps(fingers, x + way, 0, std::abs(way) > 4)) TryMove(from, plan, modest);
        }
    }
}

void Navigator::TryMove(const Terrain::Surface& from, const Plan& plan, const Motion::Ability& ability) {
    Motion motion;
    motion.soles = from.top;
    motion.ground = &from;
    bool flew = false;
    for (int frame = 0; frame < kLongestMove; ++frame) {
        const Motion before = motion;
        motion.Step(plan.At(frame, motion, ability), ability, terrain_);
        flew |= !motion.ground;
        // An empty jumpFrame compares below any frame, so a walk may stop at once, while a planned
        // jump is waited for.
        const bool stopped = motion.soles == before.soles && frame > plan.jumpFrame;
        if (!motion.ground || !(flew || stopped)) continue;

        const float jumps = static_cast<float>(plan.jumpFrame.has_value() + plan.secondJumpAtFall.has_value());
        // A flight that lands at frame 60 with two jumps costs 1 + 0.7 seconds. A walk costs its
        // distance over the speed.
        const float seconds = flew ? static_cast<float>(frame) * Time::kFrame
                                   : std::abs(motion.ground->top.x - from.top.x) / ability.speed;
        if (motion.ground != &from)
            linksInto_[Slot(*motion.ground)].push_back({Slot(from), seconds + jumps * kJumpCost});
        return;
    }
}

void Navigator::AimFor(const std::function<float(Vec2)>& badness) {
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (const Terrain::Surface& surface : terrain_.All()) {
        // Every surface starts with its own badness, as staying put is a choice too.
        open.emplace(costs_[Slot(surface)] = badness(surface.top), Slot(surface));
    }
    for (; !open.empty();) {
        const auto [cost, slot] = open.top();
        open.pop();
        // Entries are never updated in the queue; one that a cheaper route has overtaken is
        // skipped here.
        if (cost > costs_[slot]) continue;
        for (const Link& link : linksInto_[slot]) {
            if (cost + link.cost < costs_[link.from]) open.emplace(costs_[link.from] = cost + link.cost, link.from);
        }
    }
}

}  // namespace zentrix

#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "playtest/bot/bot.h"

namespace zentrix {

struct FightResult {
    enum class Outcome { won, lost, stuck };

    Outcome outcome = Outcome::stuck;
    int seconds = 0;
    float bossSeconds = 0;
    int stars = 0;
    std::vector<bool> missions;
    int livesLost = 0;
    // Falls into a pit within 3 s of the hero being put back, after a fall, a lost life or a revive.
    int pitFallsAfterPutBack = 0;
    // The longest time in play in which the hero got no farther to the right than it had been, leaving out the time in
    // which an enemy that holds the view at a checkpoint is alive.
    float secondsStuck = 0;
    int kills = 0;
    float damageTaken = 0;      // in lives
    float companionDamage = 0;  // as a share of its health
    std::set<std::string> enemyClasses;
    // Of the hero's and the enemies' course through the whole fight.
    std::uint64_t stateHash = 0;

    const char* OutcomeName() const;
    Json Summary() const;
};

// Lets the bot play the running battle until a result panel shows, or until nothing has moved on for two minutes.
FightResult Fight(Driver& driver, Policy policy = Policy::play, const std::function<void()>& afterFrame = {});

}  // namespace zentrix

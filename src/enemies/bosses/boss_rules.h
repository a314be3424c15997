#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "enemies/base/enemy_base.h"

// What the six bosses and mini-bosses do alike, whichever kind of enemy they are built on.
namespace zentrix {

class ObjectPooler;

// True from a boss's waking until it engages.
bool IsWarningShown();
// Hides the warning banner. False if it was not shown.
bool DismissWarning();
// For a boss that is hit on its own body: ends the banner, and lets it be aimed at and hurt. May be repeated.
void Engage(EnemyBase& boss);

// From half health on it looks wrecked, and smokes. May be repeated.
void ShowDamage(EnemyBase& boss, SceneObject& smoke);

// A blast at each bone in turn, the first at once and 0.3 s apart. It ends with the last.
Task BlastBones(const EnemyBase* boss, ObjectPooler* pool, std::span<const Bone> bones,
                std::optional<soundGame> sound = {});
// The big blast that wins the level when it has burnt out, with its sound and shake; then PayAndLeave.
void FinalBlast(EnemyBase& boss, ObjectPooler* pool, Vec2 offset = {});
// Drops its coins and switches it off: a boss that still held the camera would keep its own blast from winning.
void PayAndLeave(EnemyBase& boss);
// Puts a copy of that template where the boss stands, facing as it does. It is no child of the boss, so it stays.
SceneObject& LeaveRemains(const EnemyBase& boss, std::string_view templateName);

}  // namespace zentrix

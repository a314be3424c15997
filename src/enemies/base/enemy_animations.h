#pragma once

#include "engine/animation/skeleton_animation.h"

namespace zentrix {

// An enemy's animations, found in its rig by these names (the two with a suffix without it). Any may be absent.
struct AssetSkeletonEnemyController {
    AnimationRef attack1, attack2, attack3, idle, run, aimTargetAnim, run2, die, jumpOut, lowHPAnim, jump, falldown,
        standup;

    static AssetSkeletonEnemyController Of(const SkeletonAnimation& rig) {
        return {rig.Find("attack1"), rig.Find("attack2"),   rig.Find("attack3"), rig.Find("idle"),
                rig.Find("run"),     rig.Find("aimTarget"), rig.Find("run2"),    rig.Find("die"),
                rig.Find("jumpOut"), rig.Find("lowHP"),     rig.Find("jump"),    rig.Find("falldown"),
                rig.Find("standup")};
    }
};

}  // namespace zentrix

/*
 * Fights in bursts that alternate between grenades and shots. Fight starts the attack animations,
 * their events launch the projectiles and count them in combo, and OnComplete changes weapon when
 * the burst is over.
 */
#include "enemies/behaviours/grenadier_gunner.h"

#include "battle/pools/pools.h"
#include "engine/core/scene_object.h"

namespace zentrix {

void GrenadierGunner::Init() {
    PatrollingGunner::Init();
    BeginBurst(style_.opensWithGrenades);
}

void GrenadierGunner::BeginBurst(bool grenades) {
    const BurstLength length = grenades ? style_.grenades : style_.shots;
    isGrenadeStage_ = grenades;
    PlanBurst(length.least, length.most);
}

void GrenadierGunner::Fight(float) {
    // Comes first because GetTarget picks the left or right probe by facing.
    FaceHero();
    targetPos->SetPosition(GetTarget(isGrenadeStage_));
    if (isGrenadeStage_) {
        Attack(0, aec.attack1, false, maxtimeDelayAttack1);
    } else {
        Attack(0, aec.attack2, false, maxtimeDelayAttack2);
    }
}

void GrenadierGunner::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (entry.animation == aec.attack1) {
        // Counted even out of view, where no grenade is thrown, so the burst still moves on.
        ++combo;
        if (incam) ThrowGrenade(damage2);
    } else if (entry.animation == aec.attack2) {
        ++combo;
        Shoot(TypedPools().bullet3EnemyBasepooler, this->*style_.shotDamage);
    }
}

void GrenadierGunner::OnComplete(const Playback& entry) {
    PatrollingGunner::OnComplete(entry);
    if (entry.animation != aec.attack1 && entry.animation != aec.attack2) return;
    ReturnToIdle(entry);
    // A walker caught in a fall keeps its finished burst and does not set off.
    if (!IsBurstOver() || (canmove && enemyState == EnemyState::falldown)) return;
    if (canmove) SetOff();
    BeginBurst(!isGrenadeStage_);
}

}  // namespace zentrix

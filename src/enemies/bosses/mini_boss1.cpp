/*
 * Runs a rocket gunship on top of RocketFlyer. Arrival opens it to damage, events of its attack
 * animation fire one rocket each while it is in view, and death starts a task of blasts that ends
 * in the payout.
 */
#include "enemies/bosses/mini_boss1.h"

#include "battle/pools/pools.h"
#include "enemies/bosses/boss_rules.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace zentrix {

void MiniBoss1::ReadFields(Fields& fields) {
    RocketFlyer::ReadFields(fields);
    fields.Require("gunRotation1", gunRotation1_);
    fields.Require("effectsmoke", effectsmoke_);
}

void MiniBoss1::OnArrival() {
    Engage(*this);
}

void MiniBoss1::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (entry.animation == aec.attack1 && incam) ShootRocket();
}

void MiniBoss1::ShootRocket() {
    const bool second = Random::Int(0, 1) == 1;
    // Barrel and rotation are picked by the same draw, or a rocket would leave one launcher at the
    // other's angle.
    FireRocket(TypedPools().rocketMiniBoss1Pooler, BonePosition(second ? boneBarrelGun1 : boneBarrelGun),
               second ? *gunRotation1_ : *gunRotation, bulletimeexist);
    PlaySound(soundGame::soundminibossfire);
}

void MiniBoss1::TakeDamage(float damage, bool crit, bool iamGunboss, bool takedamagebyrocket) {
    RocketFlyer::TakeDamage(damage, crit, iamGunboss, takedamagebyrocket);
    ShowDamage(*this, *effectsmoke_);
}

void MiniBoss1::Dead() {
    // A second call would start the blasts, and with them the payout, again.
    if (IsDead()) return;
    RocketFlyer::Dead();
    StartTask(delayExplo());
}

Task MiniBoss1::delayExplo() {
    const std::array barrels{boneBarrelGun, boneBarrelGun1};
    co_await BlastBones(this, Pools().exploBeforeBoss2DiePooler, barrels);
    // The barrels blast at 0 and 0.3 s, which puts the big blast at 0.8 s.
    co_await WaitSeconds(0.5f);
    FinalBlast(*this, Pools().exploMiniBoss1Pooler);
}

}  // namespace zentrix

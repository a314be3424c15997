/*
 * Handles hits on a boss part. A hit counts only while the boss is in view and alive; it costs the
 * part health and is then handed on to the boss. The hit that empties the part switches it off,
 * drops it from the targets and reports its index through DeadGun, undoing what Expose did.
 */
#include "enemies/bosses/boss_part.h"

#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "enemies/bosses/parted_boss.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"

namespace zentrix {

void BossPart::ReadFields(Fields& fields) {
    myEnemyBase_ = Object().GetInParents<PartedBoss>();
    if (!myEnemyBase_) fields.Fail("belongs to no boss of parts");
    fields.Read("effectsmoke", effectsmoke_);
}

void BossPart::Expose() {
    SetActive(true);
    std::vector<AutoTarget*>& targets = GameController::instance->autoTarget;
    if (std::ranges::find(targets, this) == targets.end()) targets.push_back(this);
}

void BossPart::OnContact(Collider& other) {
    if (other.Object().layer == Layer::KillZone) return SetActive(false);
    if (myEnemyBase_->incam && !myEnemyBase_->IsDead()) TakeHit(other);
}

void BossPart::TakeDamage(float damage, bool crit, bool, bool takedamagebyrocket) {
    if (currentHealth <= 0) return;
    SpawnHitEffect();
    // Under the boss's shield only rockets get through. Other hits still show their effect and the
    // mission text, but neither part nor boss loses health.
    if (myEnemyBase_->isShield && !takedamagebyrocket) return SpawnNumberMissionText();
    currentHealth -= damage;
    if (currentHealth <= 0) Dead();
    SpawnNumberDamageText(damage, crit);
    // The boss takes the whole hit, even what the part had no health for: 30 on a part with 10
    // left passes on 30. By then DeadGun has already run.
    myEnemyBase_->TakeDamage(damage, crit, true, takedamagebyrocket);
}

void BossPart::Dead() {
    SetActive(false);
    GameController::instance->RemoveTarget(this);
    Blast().Spawn(Origin());
    PlaySound(soundGame::soundexploenemy);
    if (effectsmoke_) {
        effectsmoke_->SetPosition(Origin());
        effectsmoke_->SetActive(true);
    }
    myEnemyBase_->DeadGun(index);
}

ObjectPooler& GunBoss2::Blast() const {
    return *Pools().exploGunBoss2Pooler;
}

ObjectPooler& GunMiniBoss2::Blast() const {
    return *Pools().exploBeforeBoss2DiePooler;
}

}  // namespace zentrix

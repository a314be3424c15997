#include "enemies/bosses/parted_boss.h"

#include "battle/game_controller.h"
#include "battle/pools/pools.h"
#include "enemies/base/bullet_enemy.h"
#include "enemies/bosses/boss_rules.h"
#include "engine/core/fields.h"

namespace zentrix {
namespace {

constexpr float kHandOverSeconds = 0.5f;
constexpr float kLullBeforeFinalBlast = 0.5f;

}  // namespace

void PartedBoss::ReadFields(Fields& fields) {
    EnemyBase::ReadFields(fields);
    fields.Require("gunList", gunList);
    fields.Require("core", core);
    fields.Require("bodydie", bodydie_);
    if (gunList.empty()) fields.Fail("needs a gun");
    fields.Require("strboneGun", strboneGun_);
    fields.Require("strBoneExplo", strBoneExplo_);
}

void PartedBoss::OnAuthoringCheck() {
    EnemyBase::OnAuthoringCheck();
    for (const std::string& name : strboneGun_) boneGun.push_back(skeletonAnimation->FindBone(name));
    for (const std::string& name : strBoneExplo_) boneExplo_.push_back(skeletonAnimation->FindBone(name));
    for (BossPart* gun : gunList) {
        const std::string track = std::to_string(checkGun_.size() + 1);
        checkGun_.push_back({gun, skeletonAnimation->Find("shot" + track), skeletonAnimation->Find("die" + track)});
    }
}

void PartedBoss::Mount(BossPart& part, int number, int bone) {
    part.index = number;
    part.incam = true;
    part.SetPosition(BonePosition(boneGun.at(bone)));
}

void PartedBoss::MountGuns(int firstNumber, float healthTemp) {
    for (int i = 0; i < std::ssize(gunList); ++i) {
        Mount(*gunList[i], firstNumber + i, i);
        gunList[i]->currentHealth = healthTemp / static_cast<float>(gunList.size());
    }
}

void PartedBoss::Restart(int track, AnimationRef animation) {
    skeletonAnimation->SetAnimation(track, animation, false);
}

void PartedBoss::PlayShot(int track) {
    const Gun& gun = checkGun_.at(track - 1);
    if (gun.part->currentHealth > 0 && !IsDead()) Restart(track, gun.shot);
}

bool PartedBoss::IsShot(const TrackEntry& entry) const {
    return std::ranges::find(checkGun_, entry.animation, &Gun::shot) != checkGun_.end();
}

BulletEnemy& PartedBoss::LoadHomingShot(ObjectPoolerHaveScript* pool, Vec2 from, float shotSpeed) {
    BulletEnemy& shot = LoadBullet(pool, from, damage1, shotSpeed);
    shot.timeExist = bulletimeexist;
    shot.BeginDisplay({}, *this);
    return shot;
}

void PartedBoss::DeadGun(BossPart& part) {
    // Not left to the body's health: that stands still while the hero is dead, and the core's does not.
    if (&part == core) return Dead();
    if (std::erase(gunList, &part) == 0) return;
    const auto gun = std::ranges::find(checkGun_, &part, &Gun::part);
    Restart(static_cast<int>(gun - checkGun_.begin()) + 1, gun->die);
    if (gunList.empty()) return OnGunsGone();
    StartTask(delayAddGun());
}

Task PartedBoss::delayAddGun() {
    co_await WaitSeconds(kHandOverSeconds);
    if (!gunList.empty() && !IsDead()) gunList.front()->Expose();
}

void PartedBoss::ExposeCore() {
    core->currentHealth = currentHealth;
    core->Expose();
}

void PartedBoss::Dead() {
    if (IsDead()) return;
    EnemyBase::Dead();
    for (BossPart* part : Object().GetAllBelow<BossPart>()) GameController::instance->RemoveTarget(part);
    StartTask(ExploOffBoss());
}

Task PartedBoss::ExploOffBoss() {
    co_await BlastBones(this, Pools().exploBeforeBoss2DiePooler, boneExplo_, soundGame::soundexploenemy);
    co_await WaitSeconds(kLullBeforeFinalBlast);
    LeaveRemains(*this, bodydie_);
    FinalBlast(*this, Pools().exploBoss2DiePooler, core->Origin() - Origin());
}

}  // namespace zentrix

/*
 * Runs what bosses with separate guns share: mounting the parts, sharing out health, the firing
 * and loss of guns, and the death sequence. gunList shrinks as guns fall, while checkGun_ keeps
 * the full line-up, so a track number n finds its gun and animations at index n - 1 throughout the
 * fight. A derived boss supplies the core and decides in DeadGun what follows a loss.
 */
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
    fields.Require("bodydie", bodydie_);
    if (gunList.empty()) fields.Fail("needs a gun");
    fields.Require("strboneGun", strboneGun_);
    fields.Require("strBoneExplo", strBoneExplo_);
}

void PartedBoss::OnAuthoringCheck() {
    EnemyBase::OnAuthoringCheck();
    for (const std::string& name : strboneGun_) boneGun.push_back(skeletonAnimation->FindBone(name));
    for (const std::string& name : strBoneExplo_) boneExplo_.push_back(skeletonAnimation->FindBone(name));
    // Copied while the list is still whole; PlayShot and LoseGun index this copy, and a shrunken
    // one would shift the numbers.
    checkGun_ = gunList;
    for (std::size_t track = 1; track <= gunList.size(); ++track) {
        shotguns_.push_back(skeletonAnimation->Find("shot" + std::to_string(track)));
        dieguns_.push_back(skeletonAnimation->Find("die" + std::to_string(track)));
    }
}

void PartedBoss::Mount(BossPart& part, int number, int bone) {
    part.index = number;
    part.incam = true;
    // at() throws if the rig names fewer bones than there are parts to mount.
    part.SetPosition(BonePosition(boneGun.at(bone)));
}

void PartedBoss::MountGuns(int firstNumber) {
    for (int i = 0; i < std::ssize(gunList); ++i) Mount(*gunList[i], firstNumber + i, i);
}

void PartedBoss::CalculateHealthAllGun(float healthTemp) {
    // Divides by the guns still listed: 900 among three gives 300 each, and 800 among two gives
    // 400. With none left the loop does not run, so nothing is divided by zero.
    for (BossPart* gun : gunList) gun->currentHealth = healthTemp / static_cast<float>(gunList.size());
}

void PartedBoss::PlayAnim(int track, AnimationRef animation) {
    skeletonAnimation->SetAnimation(track, animation, false);
}

void PartedBoss::PlayShot(int track) {
    // A fallen gun is skipped, or its shot would replace the die animation on the same track.
    if (checkGun_.at(track - 1)->currentHealth > 0 && !IsDead()) PlayAnim(track, shotguns_[track - 1]);
}

bool PartedBoss::IsShot(const Playback& entry) const {
    return std::ranges::find(shotguns_, entry.animation) != shotguns_.end();
}

BulletEnemy& PartedBoss::LoadHomingShot(ObjectPoolerHaveScript* pool, Vec2 from, float shotSpeed) {
    BulletEnemy& shot = LoadBullet(pool, from, damage1, shotSpeed);
    shot.timeExist = bulletimeexist;
    shot.BeginDisplay({}, *this);
    return shot;
}

void PartedBoss::LoseGun(int track) {
    std::erase(gunList, checkGun_.at(track - 1));
    PlayAnim(track, dieguns_[track - 1]);
}

Task PartedBoss::delayAddGun() {
    co_await WaitSeconds(kHandOverSeconds);
    // Checked after the wait, since the last gun or the boss itself may have gone in the meantime.
    if (!gunList.empty() && !IsDead()) gunList.front()->Expose();
}

void PartedBoss::ExposeCore() {
    Core().currentHealth = currentHealth;
    Core().Expose();
}

void PartedBoss::Dead() {
    if (IsDead()) return;
    EnemyBase::Dead();
    // Takes all parts off the target list at once, before the blasts begin.
    for (BossPart* part : Object().GetAllBelow<BossPart>()) GameController::instance->RemoveTarget(part);
    StartTask(ExploOffBoss());
}

Task PartedBoss::ExploOffBoss() {
    co_await BlastBones(this, Pools().exploBeforeBoss2DiePooler, boneExplo_, soundGame::soundexploenemy);
    co_await WaitSeconds(kLullBeforeFinalBlast);
    LeaveRemains(*this, bodydie_);
    // The offset puts the final blast at the core, not at the boss's own origin.
    FinalBlast(*this, Pools().exploBoss2DiePooler, Core().Origin() - Origin());
}

}  // namespace zentrix

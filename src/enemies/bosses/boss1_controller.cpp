/*
 * Runs a boss through a repeating round driven by animation events and timed tasks. Enter brings
 * it into view and schedules the first volley; OnEvent counts the shots, and the end of the fourth
 * leads through ActiveMove to a charge. Slashes follow on arrival, EndSlash sends it back to its
 * post, and arriving there schedules the next volley. The counter combo serves both shots and
 * slashes, so it is zeroed at each change. Damage and the death animation start chains of their
 * own beside this round.
 */
#include "enemies/bosses/boss1_controller.h"

#include "battle/camera/camera_controller.h"
#include "battle/pools/pools.h"
#include "enemies/base/hero_side.h"
#include "enemies/bosses/boss_rules.h"
#include "enemies/bosses/bullet_boss1.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr int kTrack = 1;
// With a half-height of 5, it engages when it is within 5.5 of the camera sideways.
constexpr float kEngageReach = 1.1f;  // of the view's half-height
constexpr int kVolley = 4;
constexpr float kBreather = 2;  // seconds before a volley, and before a charge
constexpr float kSlashDistance = 2;
constexpr float kFlashStep = 0.1f;
constexpr float kBlastInterval = 0.3f, kLullBeforeFinalBlast = 1;
constexpr Color kFlashPale{1, 1, 1, 0.5f}, kFlashOrange{1, 0.5f, 0, 1}, kUntinted{1, 1, 1, 1};
constexpr Vec2 kFinalBlastOffset{0, -1.5f};

}  // namespace

void Boss1Controller::ReadFields(Fields& fields) {
    EnemyBase::ReadFields(fields);
    fields.Require("effectwhenDie", effectwhenDie_);
    fields.Require("effectsmoke", effectsmoke_);
    fields.Require("effectexplohand", effectexplohand_);
    fields.Require("bodydie", bodydie_);
    fields.Require("strBoneExplo", strBoneExplo_);
}

void Boss1Controller::Init() {
    EnemyBase::Init();
    takeDamageBox->SetEnabled(false);
    // Emptied first, so that a repeated Init does not list the bones twice.
    boneExplo_.clear();
    for (const std::string& name : strBoneExplo_) boneExplo_.push_back(skeletonAnimation->FindBone(name));
}

void Boss1Controller::Active() {
    EnemyBase::Active();
    PlayAnim(kTrack, aec.run, true);
}

void Boss1Controller::PlayAnim(int indexTrack, AnimationRef animation, bool loop) {
    EnemyBase::PlayAnim(indexTrack, animation, loop);
    // Any animation put on through here withdraws the leave to shoot, so canAttack_ must be set
    // after the animation, as ActiveAttack does.
    canAttack_ = false;
}

void Boss1Controller::Act(float deltaTime) {
    if (enemyState == EnemyState::idle) return Enter();
    if (activeType3_) effectsmoke_->SetPosition(BonePosition(boneBarrelGun));
    if (move_) return Walk(deltaTime);
    if (typeAttack == Pattern::slashes) {
        // The hit box does not follow the skeleton by itself, so it is put on the bone at every
        // step of the slashing.
        boxAttack1->SetPosition(BonePosition(boneBarrelGun1));
        return PlayAnim(kTrack, aec.attack2, false);
    }
    // Not reached while it walks or slashes, so it keeps its direction even if the hero slips
    // past.
    FaceHero();
    if (canAttack_) Attack(kTrack, aec.attack3, false, maxtimeDelayAttack1);
}

void Boss1Controller::Enter() {
    rid->SetVelocityX(-speed);
    if (std::abs(Origin().x - CameraPosition().x) > kEngageReach * CameraController::instance->Size().y) return;
    Engage(*this);
    PlayAnim(kTrack, aec.idle, true);
    enemyState = EnemyState::attack;
    rid->SetVelocity({});
    // The post to which every round of slashes returns.
    originPos = Origin();
    StartTask(ActiveAttack());
}

void Boss1Controller::GetPosTemp(float x) {
    posTemp_ = {x, Origin().y};
}

void Boss1Controller::WalkTo(float x) {
    GetPosTemp(x);
    move_ = true;
    PlayAnim(kTrack, aec.run, true);
}

void Boss1Controller::Walk(float deltaTime) {
    const Vec2 next = MoveTowards(Origin(), posTemp_, speed * deltaTime);
    SetPosition(next);
    // The exact comparison relies on MoveTowards ending on the target itself, not just near it.
    if (next.x != posTemp_.x) return;
    move_ = false;
    PlayAnim(kTrack, aec.idle, true);
    // The slashes go on while the count is no higher than this. With one event per slash, 0 gives
    // one slash and 2 gives three.
    randomCombo = Random::Int(0, 2);
    // On the way back EndSlash has already changed the pattern, so only an arrival at the post
    // schedules a volley.
    if (typeAttack != Pattern::slashes) StartTask(ActiveAttack());
}

Task Boss1Controller::ActiveAttack() {
    co_await WaitSeconds(kBreather);
    canAttack_ = true;
}

Task Boss1Controller::ActiveMove() {
    co_await WaitSeconds(kBreather);
    // Set before the walk, because the pattern at arrival decides between slashing and shooting.
    typeAttack = Pattern::slashes;
    // The hero's place is taken once, as the charge begins. With the hero at 10, it stops at 8
    // when facing right and at 12 when facing left.
    WalkTo(HeroPosition().x + (FlipX() ? -kSlashDistance : kSlashDistance));
}

// It starts only the third attack itself, but a rig may have the first for a shot as well.
bool Boss1Controller::IsShot(const Playback& entry) const {
    return entry.animation == aec.attack3 || entry.animation == aec.attack1;
}

void Boss1Controller::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (IsShot(entry)) {
        // Stops new attacks but leaves the count at 4, by which OnComplete knows that the volley
        // is over.
        if (++combo == kVolley) canAttack_ = false;
        if (incam) ShootBullet();
    } else if (entry.animation == aec.attack2) {
        ++combo;
        OpenBox(boxAttack1);
        if (incam) PlaySound(Random::Int(0, 1) == 1 ? soundGame::soundb1chem2 : soundGame::soundb1chem1);
    } else if (entry.animation == aec.run) {
        PlaySound(soundGame::soundb1move);
    } else if (entry.animation == aec.die && !std::exchange(displayeffect_, true)) {
        StartTask(BeDie());
    }
}

void Boss1Controller::OnComplete(const Playback& entry) {
    EnemyBase::OnComplete(entry);
    if (entry.animation == aec.attack2) return EndSlash();
    if (entry.animation == aec.attack1 && combo != kVolley && activeType3_) typeAttack = Pattern::fireBlobs;
    if (!IsShot(entry) || combo != kVolley) return;
    combo = 0;
    PlayAnim(kTrack, aec.idle, true);
    StartTask(ActiveMove());
}

void Boss1Controller::EndSlash() {
    CloseBox(boxAttack1);
    // By way of idling, so that the next frame's slash starts afresh.
    if (combo <= randomCombo) return PlayAnim(kTrack, aec.idle, true);
    combo = 0;
    // A cannon that burst during the charge or the slashes changes the attack here, in time for
    // the next volley.
    typeAttack = activeType3_ ? Pattern::fireBlobs : Pattern::shots;
    CheckDirFollowPlayer(originPos.x);
    WalkTo(originPos.x);
}

void Boss1Controller::ShootBullet() {
    auto& shot = dynamic_cast<BulletBoss1&>(
        LoadBullet(TypedPools().bulletBoss1Pooler, BonePosition(boneBarrelGun), damage1, bulletspeed1));
    shot.BeginDisplay({}, *this);
    const float side = FlipX() ? 1 : -1;
    if (typeAttack == Pattern::fireBlobs) {
        // With a bullet speed of 6, a blob gets 1.7 to 3 sideways and 2.4 to 4 upwards.
        shot.DropAsBlob({side * bulletspeed1 / Random::Real(2, 3.5f), bulletspeed1 / Random::Real(1.5f, 2.5f)});
    } else {
        shot.FireStraight({side, 0});
    }
    PlaySound(soundGame::soundb1fire);
}

void Boss1Controller::TakeDamage(float damage, bool crit, bool iamGunboss, bool takedamagebyrocket) {
    EnemyBase::TakeDamage(damage, crit, iamGunboss, takedamagebyrocket);
    // With a health of 100, the first hit that leaves 50 or less starts the change. The flag is
    // set at once, so further hits during the flashing do not start it again.
    if (currentHealth <= health / 2 && !std::exchange(activeType3_, true)) StartTask(BeAttackFill());
}

Task Boss1Controller::BeAttackFill() {
    static constexpr std::array kTints{kFlashPale, kFlashOrange, kUntinted, kFlashOrange, kUntinted};
    for (const Color tint : kTints) {
        skeletonAnimation->SetTint(tint);
        co_await WaitSeconds(kFlashStep);
    }
    for (SceneObject* effect : {effectsmoke_, effectexplohand_}) effect->SetPosition(BonePosition(boneBarrelGun));
    effectexplohand_->SetActive(true);
    skeletonAnimation->SetSkin("wrecked");
    PlaySound(soundGame::soundexploenemy);
    co_await WaitSeconds(kFlashStep);
    effectsmoke_->SetActive(true);
}

Task Boss1Controller::BeDie() {
    effectwhenDie_->SetActive(true);
    co_await WaitSeconds(kBlastInterval);
    // One blast for each bone. With four bones, the final blast comes 0.3 + 4 × 0.3 + 1 = 2.5
    // seconds after the chain begins.
    for (std::size_t i = 0; i < boneExplo_.size(); ++i) {
        EffectWhendie(i);
        co_await WaitSeconds(kBlastInterval);
    }
    co_await delayDie();
}

void Boss1Controller::EffectWhendie(std::size_t i) const {
    Pools().effectbosswhendiePooler->Spawn(BonePosition(boneExplo_[i]));
    PlaySound(soundGame::soundexploenemy);
}

Task Boss1Controller::delayDie() {
    co_await WaitSeconds(kLullBeforeFinalBlast);
    ExploOffBoss();
}

void Boss1Controller::ExploOffBoss() {
    LeaveRemains(*this, bodydie_);
    Pools().effectbosswhendiePooler->DisableAllObject();
    FinalBlast(*this, Pools().boss1ExploPooler, kFinalBlastOffset);
}

}  // namespace zentrix

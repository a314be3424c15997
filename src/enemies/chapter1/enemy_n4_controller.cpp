/*
 * Alternates between firing and sheltering on one shared timer, which SetShield refills at each
 * change. Act lowers the shield as soon as the time is up, but raising it waits in OnComplete for
 * the end of a level shot. While the hero stays too high or low for one, it goes on lobbing with
 * the timer below zero.
 */
#include "enemies/chapter1/enemy_n4_controller.h"

#include "enemies/base/hero_side.h"
#include "engine/core/scene_object.h"

namespace zentrix {
namespace {

constexpr int kArmsTrack = 1;
constexpr float kPostDistance = 7.5f;
// A hero further above or below it than this gets a lob.
constexpr float kLevelShotReach = 0.5f;
constexpr float kLobShare = 0.5f;

}  // namespace

void EnemyN4Controller::Active() {
    EnemyBase::Active();
    PlayAnim(0, aec.run, true);
    enemyState = EnemyState::run;
    timechangeShield_ = maxtimedelayChangePos;
}

void EnemyN4Controller::Act(float deltaTime) {
    if (enemyState == EnemyState::run) return WalkIn(kPostDistance);
    timechangeShield_ -= deltaTime;
    if (isShield) {
        if (timechangeShield_ <= 0) SetShield(false);
        return;
    }
    FaceHero();
    // A hero 0.6 higher gets the lob, one 0.5 higher still the level shot.
    const bool level = std::abs(Origin().y - HeroPosition().y) <= kLevelShotReach;
    Attack(kArmsTrack, level ? aec.attack1 : aec.attack2, false, maxtimeDelayAttack1);
}

void EnemyN4Controller::SetShield(bool raised) {
    isShield = raised;
    enemyState = raised ? EnemyState::idle : EnemyState::attack;
    timechangeShield_ = maxtimedelayChangePos;
    raised ? PlayAnim(kArmsTrack, aec.jumpOut, false) : skeletonAnimation->ClearTrack(kArmsTrack);
}

void EnemyN4Controller::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (!incam) return;
    // Half the speed goes into each direction: a bulletspeed1 of 8 gives 4 along and 4 up.
    const float lob = bulletspeed1 * kLobShare;
    if (entry.animation == aec.attack1) FireShell(leftFace->Position(), bulletspeed1, 0);
    if (entry.animation == aec.attack2) FireShell(rightFace->Position(), lob, lob);
}

void EnemyN4Controller::OnComplete(const Playback& entry) {
    EnemyBase::OnComplete(entry);
    if (entry.animation == aec.jumpOut) PlayAnim(kArmsTrack, aec.lowHPAnim, true);
    if (entry.animation != aec.attack1 && entry.animation != aec.attack2) return;
    // Cleared before SetShield, which starts the shield's animation on this same track.
    skeletonAnimation->ClearTrack(kArmsTrack);
    if (entry.animation == aec.attack1 && timechangeShield_ <= 0) SetShield(true);
}

}  // namespace zentrix

/*
 * Adds a flame on its own animation track to a melee chaser, whose movement runs on underneath.
 * Act starts Ignite once, the end of the lighting animation shows frameSprite, and from then on
 * Act opens the attack box at intervals. Dead puts the flame out and starts the death run, which
 * OnUpdate steps.
 */
#include "enemies/chapter1/enemy_n2_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/scene_object.h"

namespace zentrix {
namespace {

constexpr int kFlameTrack = 1;
constexpr float kIgnitionDelay = 1;
constexpr float kBurningSeconds = 1;

}  // namespace

void EnemyN2Controller::ReadFields(Fields& fields) {
    MeleeChaser::ReadFields(fields);
    fields.Require("frameSprite", frameSprite);
    fields.Require("effectfiredie", effectfiredie);
    // Active and Dead use the source without checking it, so a missing one has to be reported
    // here.
    if (!au) fields.Fail("a flamethrower needs a sound source");
}

void EnemyN2Controller::Init() {
    MeleeChaser::Init();
    frameSprite->SetActive(false);
    effectfiredie->SetActive(false);
    firstgoinscene_ = false;
}

void EnemyN2Controller::Active() {
    MeleeChaser::Active();
    au->Play();
}

void EnemyN2Controller::OnUpdate(float deltaTime) {
    MeleeChaser::OnUpdate(deltaTime);
    deathRun_.Step(*this, deltaTime);
}

void EnemyN2Controller::Act(float deltaTime) {
    if (frameSprite->IsActiveSelf()) {
        timePreviousAttack -= deltaTime;
        if (timePreviousAttack <= 0) {
            timePreviousAttack = maxtimeDelayAttack1;
            OpenBox(boxAttack1);
        }
    } else if (frameOn && !firstgoinscene_) {
        // Set before the task starts, because Act runs again during the ignition delay and would
        // start another.
        firstgoinscene_ = true;
        StartTask(Ignite());
    }
    MeleeChaser::Act(deltaTime);
}

Task EnemyN2Controller::Ignite() {
    co_await WaitSeconds(kIgnitionDelay);
    // It may have died during the wait, and a dead one must not light up.
    if (!IsDead()) skeletonAnimation->SetAnimation(kFlameTrack, aec.attack1, false);
}

void EnemyN2Controller::OnComplete(const Playback& entry) {
    MeleeChaser::OnComplete(entry);
    if (entry.animation != aec.attack1 || IsDead()) return;
    skeletonAnimation->SetAnimation(kFlameTrack, aec.attack2, true);
    frameSprite->SetActive(true);
}

void EnemyN2Controller::Dead() {
    if (IsDead()) return;
    MeleeChaser::Dead();
    au->Stop();
    frameSprite->SetActive(false);
    effectfiredie->SetActive(true);
    deathRun_.Begin(*this, kBurningSeconds, speed);
}

}  // namespace zentrix

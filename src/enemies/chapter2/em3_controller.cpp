/*
 * Puts a grenade stage in front of the usual melee chase. Strike picks the throw or the mace by
 * isGrenadeStage_, and OnComplete ends the stage by leaving the attack state, which the next Act
 * notices. Nothing but Init sets the flag again, so the stage does not come back.
 */
#include "enemies/chapter2/em3_controller.h"

#include "engine/core/random.h"

namespace zentrix {

EM3Controller::EM3Controller() : MeleeChaser(EnemyType::em3, soundGame::sounde5die, {.afterFall = EnemyState::idle}) {
    holdDistance = 7.5f;
}

void EM3Controller::Init() {
    MeleeChaser::Init();
    previousState = EnemyState::idle;
    isGrenadeStage_ = true;
    randomCombo = Random::Int(3, 4);
}

void EM3Controller::Active() {
    MeleeChaser::Active();
    enemyState = EnemyState::attack;
}

void EM3Controller::Act(float deltaTime) {
    // It throws from the attack state that it wakes in. Whatever ends that, a fall too, ends the grenades.
    if (enemyState != EnemyState::attack) isGrenadeStage_ = false;
    MeleeChaser::Act(deltaTime);
}

void EM3Controller::Strike() {
    if (isGrenadeStage_) FaceHero();
    Attack(0, isGrenadeStage_ ? aec.attack1 : aec.attack2, false, 2 * maxtimeDelayAttack1);
}

void EM3Controller::OnEvent(const Playback& entry, const AnimationEvent& event) {
    if (entry.animation != aec.attack1) return MeleeChaser::OnEvent(entry, event);
    // Counted even off camera, so the stage ends after its planned throws whether or not grenades
    // appeared.
    ++combo;
    if (incam) ThrowGrenade(damage1);
}

void EM3Controller::OnComplete(const Playback& entry) {
    MeleeChaser::OnComplete(entry);
    if (entry.animation != aec.attack1) return;
    ReturnToIdle(entry);
    if (combo < randomCombo) return;
    // The throws used this counter too, so the chase starts from zero.
    combo = 0;
    enemyState = EnemyState::idle;
}

}  // namespace zentrix

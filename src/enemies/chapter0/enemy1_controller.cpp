/*
 * Plans a run of attack1 chops closed by one attack2. Strike picks the animation from the count,
 * and OnComplete keeps that count.
 */
#include "enemies/chapter0/enemy1_controller.h"

#include "engine/core/random.h"

namespace zentrix {

void Enemy1Controller::Init() {
    MeleeChaser::Init();
    PlanCombo();
}

void Enemy1Controller::PlanCombo() {
    combo = 0;
    randomCombo = Random::Int(2, 3);
}

void Enemy1Controller::Strike() {
    Attack(0, combo >= randomCombo ? aec.attack2 : aec.attack1, false, maxtimeDelayAttack1);
}

Collider* Enemy1Controller::BoxOf(AnimationRef animation) const {
    return animation == aec.attack2 ? boxAttack2 : MeleeChaser::BoxOf(animation);
}

void Enemy1Controller::OnComplete(const Playback& entry) {
    MeleeChaser::OnComplete(entry);
    // Counted at the end of a chop. With randomCombo at 2, two finished chops make the next Strike
    // a slam, which then plans afresh.
    if (entry.animation == aec.attack1) ++combo;
    if (entry.animation == aec.attack2) PlanCombo();
}

}  // namespace zentrix

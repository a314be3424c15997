#include "enemies/chapter0/enemy5_controller.h"

#include "engine/physics/collider.h"

namespace zentrix {

void Enemy5Controller::OnAuthoringCheck() {
    MeleeChaser::OnAuthoringCheck();
    authoredFollowPath_ = moveFollowPath;
}

void Enemy5Controller::Init() {
    MeleeChaser::Init();
    takeDamageBox->SetEnabled(!jumpOut);
    // A pilot holds the camera, so one that is stuck behind must be culled, unlike the timed spawns of its pool.
    moveFollowPath = authoredFollowPath_ && !jumpOut;
}

void Enemy5Controller::Active() {
    MeleeChaser::Active();
    if (!jumpOut) return;
    PlayAnim(0, aec.jumpOut, false);
    FaceHero();
}

void Enemy5Controller::Act(float deltaTime) {
    if (!jumpOut) MeleeChaser::Act(deltaTime);
}

void Enemy5Controller::OnComplete(const Playback& entry) {
    MeleeChaser::OnComplete(entry);
    if (entry.animation != aec.jumpOut) return;
    PlayAnim(0, aec.idle, true);
    takeDamageBox->SetEnabled(true);
    jumpOut = false;
    if (incam) JoinTargets();
}

}  // namespace zentrix

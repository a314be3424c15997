#pragma once

#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/component.h"

namespace zentrix {

class LineBlood;
class Parachute;
class Rigidbody;

// The companion of an escort map: follows the hero, fires now and then, and loses the level if it dies.
class NPCController : public Component {
public:
    float health = 0;
    float maxHealth = 0;
    Rigidbody* rid = nullptr;
    Parachute* du = nullptr;
    SceneObject* targetPos = nullptr;

    void ReadFields(Fields& fields) override;
    void OnFirstActivation() override;
    void OnFrame(float deltaTime) override;
    void OnContact(Collider& other) override;

    void TakeDamage(float damage, bool isNotDestroyAll = true);
    // Puts it next to the hero.
    void ResetPosRevive();
    void Halt();
    void AnimWin();

private:
    void Follow();
    void PlayBody(AnimationRef animation, bool loop = true);
    void GetTarget();
    void AimAhead();
    void Face(bool left);
    void Shoot(float deltaTime);
    Task Jump();
    void ShowLineBlood();
    void DIE();
    void PlayEnding(AnimationRef animation, bool loop);

    SkeletonAnimation* sk_ = nullptr;
    AnimationRef run_, run2_, idle_, jump_, die_, aim_, win_, fire_, currentAnim_;
    std::string strboneBarrelGun_;
    Bone boneBarrelGun_;
    Collider* foot_ = nullptr;
    LineBlood* lineBlood_ = nullptr;
    float distance_ = 0;  // from the hero, within which it stands still
    float forceJump_ = 0, timeJump_ = 0;

    bool isGround_ = false;
    float speedmove_ = 0;
    float timeShoot_ = 0;
    Vec2 target_;
};

}  // namespace zentrix

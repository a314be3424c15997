#pragma once

#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/layer.h"

namespace zentrix {

class Animator;
class AudioSource;
class FootPlayer;
class Laser;
class LineBlood;
class Parachute;
class ParticleSystem;
class Rigidbody;

enum class PlayerState { Idle, Run, Sit, Jump, WaitStand, Die, Win };

// The values of PlayerController::currentGun.
enum Gun { kW1, kW2, kW3, kW4, kW5, kW6, kW7 };

struct AssetSkeletonPlayerController {
    AnimationRef waitstandAnim, falldownAnim, jumpAnim, doubleJumpAnim, sitAnim, idleAnim, runForwardAnim, runBackAnim;
    AnimationRef aimTargetAnim, fireAnim, grenadeAnim, dieAnim, reloadAnim, winAnim, meleeAttackAnim, chopmatAnim;

    void ReadFields(Fields& fields);
};

// The hero. The battle's loop steps it; each section below has a source file of its own.
class PlayerController : public Component {
public:
    static inline Handle<PlayerController> instance;
    static constexpr int kLives = 3;
    static constexpr float kAimSpeed = 35;

    // --- player_controller.cpp ---

    PlayerState playerState = PlayerState::Idle;
    Rigidbody* rid = nullptr;
    Collider* box = nullptr;
    FootPlayer* foot = nullptr;
    SkeletonAnimation* skeletonAnimation = nullptr;
    Parachute* du = nullptr;

    void ReadFields(Fields& fields) override;
    void OnFirstActivation() override;

    void Init();
    // The step of the drop-in, and the step of play.
    void BeginPlayer();
    void OnUpdate(float deltaTime);
    void EndEvent();
    void AnimWin();
    // Stops running and firing, for a battle that ends with the hero alive.
    void StandDown();

    SceneObject& GetTransformPlayer() const { return Object(); }
    float GetTranformXPlayer() const { return Position().x; }
    // True while the hero faces left.
    bool FlipX() const { return skeletonAnimation->FlipX(); }
    Vec2 Facing() const { return {FlipX() ? -1.0f : 1.0f, 0}; }

    // --- hero_movement.cpp ---

    bool isGround = false;
    bool stun = false;
    bool isSlow = false;
    bool isLowJump = false;
    float slowRate = 0;  // per cent
    float speedMoveMax = 3;
    float speedmove = 0;
    float forceJump = 0, timeJump = 0;
    float fallPull = 0;  // added to gravity on the way down, so that a jump does not float
    bool candoublejump = false;
    Collider* colliderStand = nullptr;  // the one-way platform that the foot last landed on

    void OnFixedStep(float deltaTime) override;

    void OnMove(Vec2 axis, bool mayTurn);
    void StopMove();
    void TryJump();
    void Stun();
    void CalculateTimeStun(float deltaTime);
    void StandOn(Collider& ground);
    // Puts the hero back where it last stood, under a shield.
    void ResetPosRevive(bool afterdie, int healthBonus);

    // --- hero_aim.cpp ---

    SceneObject* targetPos = nullptr;  // the marker that the gun points at, on its way to `target`
    Vec2 target;
    bool haveTarget = false;
    LayerMask layerTarget;

    void SetFlipX(bool left);
    void SelectTarget();
    void SelectNonTarget(Vec2 direction);
    // The muzzle.
    Vec2 posGun() const { return skeletonAnimation->BonePosition(boneBarrelGun_); }
    Vec2 GetOriginGun() const { return posGun(); }
    Vec2 GetTargetTranform() const;
    // Where a ray from a muzzle leaves the view, or `previous` if it finds nothing.
    Vec2 GetTargetFromDirection(Vec2 muzzle, Vec2 direction, Vec2 previous) const;

    // --- hero_weapons.cpp ---

    int currentGun = kW1;
    int numberBullet = 0;
    int maxNumberBullet = 0;
    bool reload = false;
    bool isMeleeAttack = false;  // an enemy is within reach
    float damageBullet = 1;
    float critRate = 0;
    float critDamage = 0;
    float bulletSpeed = 0;
    float attackRange = 0;

    void SetGun(int index);
    void ShootDown();
    void MeleeAttack();
    void EndShot();
    void ActiveLaser();
    void DisableLaser();
    // Rolls for a critical hit.
    bool RollCrit() const;
    float WithCrit(float damage) const { return damage + damage / 100 * critDamage; }

    // --- hero_skills.cpp ---

    float damgeGrenade = 3;
    int countKillByGrenade = 0;  // since the last throw
    float timePreviousGrenade = 0;
    float timePreviousSkill = 0;

    void TryGrenade();
    void USESKILL();

    // --- hero_health.cpp ---

    float health = 100;
    float maxHealth = 100;
    int TOTALLIFE = kLives;
    float missRate = 0;
    float healthRateBonus = 0;
    bool isReviving = false;
    AudioSource* au = nullptr;  // the heartbeat
    ParticleSystem* effecthutcoin = nullptr;

    void OnContact(Collider& other) override;

    // Only a kill zone passes false, which reaches through the revive shield.
    void TakeDamage(float damage, bool isNotDestroyAll = true);
    void AddHealth(float amount);
    void Revive(int healthBonus);

private:
    enum Track { kBodyTrack, kFireTrack, kAimTrack, kActionTrack, kBlinkTrack = 5 };
    enum class Stance { standing, crouching };

    void OnComplete(const Playback& entry);
    void OnCompleteDu();
    void EndAction();
    void PlayEnding(PlayerState state, AnimationRef animation, bool loop);
    void SetAnim();
    void AnimIdle();
    void AnimRun();
    void AnimSit();
    void AnimJump();
    bool AnimFallDown();
    void PlayBody(AnimationRef animation, bool loop, Stance stance);
    void UpdateDirectionHint(float deltaTime);

    AssetSkeletonPlayerController apc_;
    AnimationRef currentAnim_;
    Vec2 offsetBox_, sizeBox_, offsetBoxSit_, sizeBoxSit_;
    Animator* animArrow_ = nullptr;
    float timeStand_ = 6;

    void UpdateGround();
    void CatchLip(float deltaTime);
    float getSpeed() const;
    void Land();
    void CheckAfterJump(Vec2 axis);
    // Where the hero is put back when it last stood at `edge` before a pit.
    Vec2 BackFromPit(Vec2 edge) const;
    Task Jump(bool second);
    void CheckColliderStand(Collider* platform);
    void LockPlayer();
    void Halt();

    bool dirMove_ = false;  // running left
    bool isWaitStand_ = false;
    bool isfalldow_ = false;   // falling without a jump
    bool isSettling_ = false;  // put back, and not yet on the ground: the stick and jump are not obeyed
    Handle<SceneObject> currentStand_;
    Vec2 posPlayerRevive_;
    float timestun_ = 0, maxtimestun_ = 0;
    SceneObject *dustdown_ = nullptr, *dustrun_ = nullptr, *stunEffect_ = nullptr;

    Vec2 GetTarget();
    void SelectNonTargetWhenReload();
    Vec2 AimAlong(Vec2 direction);

    std::string strboneBarrelGun_;
    Bone boneBarrelGun_;

    void CalculateForGun();
    void UpdateGun(float deltaTime);
    void UpdateMelee(float deltaTime);
    void UpdateReload(float deltaTime);
    void Refill();
    void Fire();
    // With `lech` the shots leave a little above and below the muzzle by turns.
    void CreateBullet(bool lech);
    void CreateBulletShotGun() { CreateBullet(false); }
    void CreateBulletToa();
    void PlaceBullet(Vec2 position, float degreesOffAim);
    void AddNumberBullet(int spent);

    bool isShoot_ = false;   // a pull, or a burst of W2, is under way
    bool hasFired_ = false;  // since the trigger was last let go
    int posIndexBullet_ = 0;
    int countbullet_ = 0;
    int numberLine_ = 5;
    float timePreviousAttack_ = 0, timedelayAttackGun_ = 0;
    float timePreviousMeleeAttack_ = 0, timedelayMeleeAttack_ = 0;
    float timeReload_ = 0, maxTimeReload_ = 0;
    LayerMask lmMeleeAtack_;
    SceneObject *meleeAtackBox_ = nullptr, *reloadObj_ = nullptr, *reloadImg_ = nullptr;
    ParticleSystem* effectsmokeendshot_ = nullptr;
    Laser* laser_ = nullptr;

    void UpdateCooldowns(float deltaTime);

    std::string strboneHandGrenade_;
    Bone boneHandGrenade_;
    float timedelayGrenade_ = 0, timedelaySkill_ = 0;

    void AddProperties();
    void ShowHurt();
    void ShowLineBlood();
    void LoseLife();
    void DEAD();
    void RaiseShield();
    void UpdateShield(float deltaTime);
    void Regenerate(float deltaTime);

    float healthRegenRate_ = 0;
    bool isregen_ = false;
    float timeRegen_ = 0;
    float timereviving_ = 0;
    LineBlood* lineBlood_ = nullptr;
    SceneObject *shield_ = nullptr, *effecthealth_ = nullptr;
};

// Marks the point at which the hero feels for the ground.
class CheckGroundPlayer : public Component {};

// The hero's one solid part.
class FootPlayer : public Component {
public:
    Collider* collider = nullptr;

    void OnAuthoringCheck() override;
    void OnCollision(Collider& other) override;
};

}  // namespace zentrix

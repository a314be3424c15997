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
class ObjectPooler;
class ParticleSystem;
class Rigidbody;

enum class PlayerState { Idle, Run, Sit, Jump, WaitStand, Die, Win };

// The values of PlayerController::currentGun.
enum Gun { kW1, kW2, kW3, kW4, kW5, kW6, kW7 };

struct AssetSkeletonPlayerController {
    AnimationRef waitstandAnim, falldownAnim, jumpAnim, sitAnim, idleAnim, runForwardAnim, runBackAnim;
    AnimationRef aimTargetAnim, fireAnim, grenadeAnim, dieAnim, reloadAnim, winAnim, meleeAttackAnim, chopmatAnim;

    void ReadFields(Fields& fields);
};

// The hero. The battle's loop steps it; each section below has a source file of its own.
class PlayerController : public Component {
public:
    static inline Handle<PlayerController> instance;
    static constexpr int kLives = 3;
    static constexpr float kParachuteGravity = 0.3f;
    static constexpr float kAimSpeed = 35;

    // --- player_controller.cpp ---

    PlayerState playerState = PlayerState::Idle;
    Rigidbody* rid = nullptr;
    Collider* box = nullptr;
    FootPlayer* foot = nullptr;
    SkeletonAnimation* skeletonAnimation = nullptr;

    void ReadFields(Fields& fields) override;
    void OnFirstActivation() override;

    void Init();
    // The step of the drop-in, and the step of play.
    void BeginPlayer();
    void OnUpdate(float deltaTime);
    void EndEvent();
    void AnimWin();

    SceneObject& GetTransformPlayer() const { return Object(); }
    float GetTranformXPlayer() const { return Position().x; }
    // True while the hero faces left.
    bool FlipX() const { return skeletonAnimation->FlipX(); }
    void SetFlipX(bool left);
    Vec2 Facing() const { return {FlipX() ? -1.0f : 1.0f, 0}; }

    // --- hero_movement.cpp ---

    bool isGround = false;
    bool stun = false;
    bool isSlow = false;
    bool isLowJump = false;
    float slowRate = 0;  // per cent
    float speedMoveMax = 3;
    float speedmove = 0;
    bool candoublejump = false;
    Collider* colliderStand = nullptr;  // the one-way platform that the foot last landed on

    void OnFixedStep(float deltaTime) override;

    void OnMove(Vec2 axis);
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

    void SelectTarget();
    void SelectNonTarget(Vec2 direction);
    Vec2 posGun() const { return skeletonAnimation->BonePosition(boneBarrelGun_); }
    Vec2 GetTargetTranform() const;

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

    void OnComplete(const TrackEntry& entry);
    void OnCompleteDu(const TrackEntry& entry);
    void SetAnim();
    void PlayBody(AnimationRef animation, bool loop, Stance stance);
    void UpdateDirectionHint(float deltaTime);

    AssetSkeletonPlayerController apc_;
    AnimationRef currentAnim_;
    SkeletonAnimation* du_ = nullptr;  // the hero under the parachute
    Vec2 offsetBox_, sizeBox_, offsetBoxSit_, sizeBoxSit_;
    Animator* animArrow_ = nullptr;
    float timeStand_ = 6;

    bool ProbeGround() const;
    void UpdateGround();
    void Land();
    Task Jump(bool second);
    void CheckColliderStand(Collider* platform);
    void LockPlayer();
    void Halt();

    LayerMask lm_;
    SceneObject* poitRayGround_ = nullptr;
    float radius_ = 0;
    float forceJump_ = 0, timeJump_ = 0;
    float fallPull_ = 0;
    bool dirMove_ = false;  // running left
    bool isWaitStand_ = false;
    bool isfalldow_ = false;  // falling without a jump
    Handle<SceneObject> currentStand_;
    Vec2 posPlayerRevive_;
    float timestun_ = 0, maxtimestun_ = 0;
    SceneObject *dustdown_ = nullptr, *dustrun_ = nullptr, *stunEffect_ = nullptr;

    Vec2 GetTargetFromDirection(Vec2 direction);
    void AimAlong(Vec2 direction);

    std::string strboneBarrelGun_;
    Bone boneBarrelGun_;
    Vec2 targetTemp_;

    void CalculateForGun();
    void UpdateGun(float deltaTime);
    void UpdateMelee(float deltaTime);
    void UpdateReload(float deltaTime);
    void CreateBullet();
    void AddNumberBullet(int spent);

    bool isShoot_ = false;  // a pull, or a burst of W2, is under way
    bool highShot_ = false;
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
    void LoseLife();
    void DEAD();
    void UpdateShield(float deltaTime);
    void Regenerate(float deltaTime);

    float healthRegenRate_ = 0;
    bool isregen_ = false;
    float timeRegen_ = 0;
    float timereviving_ = 0;
    LineBlood* lineBlood_ = nullptr;
    SceneObject *shield_ = nullptr, *effecthealth_ = nullptr;
};

// The hero's one solid part.
class FootPlayer : public Component {
public:
    Collider* collider = nullptr;

    void OnAuthoringCheck() override;
    void OnCollision(Collider& other) override;
};

}  // namespace zentrix

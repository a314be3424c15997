#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "battle/sound/sound_controller.h"
#include "enemies/base/auto_target.h"
#include "enemies/base/boss_health.h"
#include "enemies/base/enemy_animations.h"
#include "enemies/base/enemy_type.h"
#include "engine/core/layer.h"

namespace zentrix {

class AudioSource;
class BulletEnemy;
class LineBlood;
class ObjectPoolerHaveScript;
class Rigidbody;

// What every enemy and boss shares. It sleeps until the camera comes near, fights, dies and is switched off; a pooled
// one then lives again. A class adds its own fight by overriding Act and the two animation hooks.
class EnemyBase : public AutoTarget {
public:
    enum class EnemyState { idle, run, attack, falldown, die };
    enum class TypeItemDrop { coin, health, gun, none };

    static constexpr int kTopLevel = 10;

    // Authored.
    int levelBase = 1;  // the row of the enemy table in normal mode
    bool isBoss = false;
    bool isMiniBoss = false;
    bool isMachine = false;
    bool activeFar = false;       // wakes earlier
    bool moveFollowPath = false;  // never culled when left behind
    bool canmove = false;         // walks between its bursts
    float radius = 0;             // melee reach
    float maxtimedelayChangePos = 4;
    TypeItemDrop typeItemDrop = TypeItemDrop::coin;
    float percentHealthForPlayer = 10;  // of a health drop; of a gun drop, which gun
    LayerMask lm;                       // what it sees ahead
    LayerMask lmground;

    // Its parts. Only the skeleton is required.
    SkeletonAnimation* skeletonAnimation = nullptr;
    Rigidbody* rid = nullptr;
    Collider* takeDamageBox = nullptr;
    Collider *boxAttack1 = nullptr, *boxAttack2 = nullptr, *boxAttack3 = nullptr;
    SceneObject *foot = nullptr, *leftFace = nullptr, *rightFace = nullptr, *targetPos = nullptr;
    SceneObject* facing = nullptr;  // laid out facing right and mirrored with the enemy: holds hit boxes and markers
    SceneObject* haveItem = nullptr;
    LineBlood* lineBlood = nullptr;
    AudioSource* au = nullptr;
    AssetSkeletonEnemyController aec;
    Bone boneBarrelGun, boneBarrelGun1, boneBarrelGun2;  // the rig's "muzzle", "muzzle1" and "muzzle2"

    // From the enemy table.
    float health = 0, speed = 0, attackrank = 0, bulletimeexist = 0;
    float damage1 = 0, damage2 = 0, damage3 = 0;
    float bulletspeed1 = 0, bulletspeed2 = 0, bulletspeed3 = 0;
    float maxtimeDelayAttack1 = 0, maxtimeDelayAttack2 = 0, maxtimeDelayAttack3 = 0;

    // Of the current life.
    int life = 0;  // tells one life of a pooled enemy from the next
    EnemyState enemyState = EnemyState::idle;
    bool isActive = false;  // awake
    bool isShield = false;  // only a rocket's blast hurts it
    bool isGround = true;
    bool haveCoin = false;
    bool frameOn = false;  // its flame is armed, so it runs burning when it dies
    int combo = 0;         // attacks done in this burst
    int randomCombo = 0;   // and planned
    Vec2 originPos;        // where it last came into view
    BossHealth bossHealth;
    std::vector<BulletEnemy*> listMyBullet;  // they vanish when it dies
    // Set by whoever takes it from a pool.
    bool enemyAutoSpawn = false;
    bool jumpOut = false;

    // --- enemy_base.cpp ---

    void ReadFields(Fields& fields) override;
    void OnAuthoringCheck() override;
    void OnFirstActivation() override;
    void OnSwitchedOff() override;

    // Begins a life. Whoever takes an enemy from a pool calls it after placing it and before switching it on.
    virtual void Init();
    // Wakes it.
    virtual void Active();
    // The manager's step: wakes, culls, and lets a living enemy act.
    virtual void OnUpdate(float deltaTime);

    EnemyType Type() const { return static_cast<EnemyType>(index); }
    bool IsDead() const { return enemyState == EnemyState::die; }
    bool IsAnyBoss() const { return isBoss || isMiniBoss; }
    // Both may be repeated.
    void JoinTargets();
    void HoldCamera();

    // --- enemy_moves.cpp ---

    // True while it faces right.
    bool FlipX() const { return skeletonAnimation->FlipX(); }
    void SetFlipX(bool right);

    // --- enemy_damage.cpp ---

    void OnContact(Collider& other) override;
    void TakeDamage(float damage, bool crit = false, bool iamGunboss = false, bool takedamagebyrocket = false) override;
    // Happens once a life. An override returns first if IsDead().
    virtual void Dead();

protected:
    explicit EnemyBase(EnemyType type, std::optional<soundGame> deathSound = {});

    // Its own step, while it is awake, alive and no longer holding still.
    virtual void Act(float deltaTime) = 0;
    // An animation's event, and its end.
    virtual void OnEvent(const Playback& /*entry*/, const AnimationEvent& /*event*/) {}
    virtual void OnComplete(const Playback& entry);

    // Awake, it still does nothing until the camera is this near to where it began.
    float holdDistance = std::numeric_limits<float>::infinity();
    EnemyState previousState = EnemyState::run;  // taken again after standing up
    AnimationRef currentAnim;
    // The game time of the last Attack. A class that never calls that may use it as a count-down.
    float timePreviousAttack = 0;

    // --- enemy_moves.cpp ---

    // Starts an animation unless it is the current one, on whichever track.
    virtual void PlayAnim(int indexTrack, AnimationRef animation, bool loop);
    // Starts an animation at most once in `delay` seconds.
    void Attack(int indexTrack, AnimationRef animation, bool loop, float delay);
    // After an attack: idles, and lets go of an overlay track.
    void ReturnToIdle(const Playback& attack);
    void ClearTracks();

    // Faces that x, and returns its speed toward it in whole units.
    int CheckDirFollowPlayer(float posX);
    void FaceHero();
    // The probe ahead of it with `run`, else the hero.
    Vec2 GetTarget(bool run) const;
    // A step straight toward the goal, facing it. True on arrival.
    bool MoveTo(Vec2 goal, float maxStep);
    // Walks left until it is this near to the camera, then stops and takes the attack state.
    void WalkIn(float distance);
    void CheckFallDown();
    // The step of the falldown state: once down it stands up, or takes this state if its rig cannot.
    void StandUp(EnemyState otherwise);
    static Vec2 CameraPosition();

    // --- enemy_weapons.cpp ---

    Vec2 BonePosition(Bone bone) const { return skeletonAnimation->BonePosition(bone); }
    // Hit boxes open only in view.
    void OpenBox(Collider* box) const;
    static void CloseBox(Collider* box);
    // A projectile that is placed and armed, but still switched off.
    static BulletEnemy& LoadBullet(ObjectPoolerHaveScript* pool, Vec2 from, float damage, float bulletSpeed);
    static BulletEnemy& FireAimed(ObjectPoolerHaveScript* pool, Vec2 from, Vec2 at, float damage, float bulletSpeed);
    // A rocket of its own, leaving along the marker's up axis with the first attack's damage and speed.
    void FireRocket(ObjectPoolerHaveScript* pool, Vec2 from, const SceneObject& marker, float homingTime);
    // A hand grenade from the second muzzle, to the side that it faces.
    void ThrowGrenade(float damage) const;
    // A mortar shell to the side that it faces: lobbed when `rise` is above 0, else level.
    void FireShell(Vec2 from, float reach, float rise) const;
    // For a drone that has touched something: blows up if that is the hero or the companion.
    void ExPlo(Collider& other);

private:
    void InitInpool();
    void AddProperties();
    bool IsLeftBehind() const;

    void OnGrenadeKill() override;
    void ItemDropFormDead();
    void DropCoins();
    void ReportKill() const;
    void DisableAllBullet();

    std::optional<soundGame> deathSound_;
    bool living_ = false;  // from Init until it is switched off
    float tempXBegin_ = 0;
    float distanceActive_ = 0;
};

constexpr std::array<std::string_view, 4> EnumNames(EnemyBase::TypeItemDrop) {
    return {"coin", "health", "gun", "none"};
}

}  // namespace zentrix

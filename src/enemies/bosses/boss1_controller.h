#pragma once

#include <string>
#include <vector>

#include "enemies/base/enemy_base.h"

namespace zentrix {

// The forest's warlord. It fires a volley from its post, charges the hero, slashes and walks back, for ever. At half
// health its cannon bursts, and the next volleys are fire that hops along the ground.
class Boss1Controller : public EnemyBase {
public:
    enum class Pattern { shots, slashes, fireBlobs };

    Pattern typeAttack = Pattern::shots;

    Boss1Controller() : EnemyBase(EnemyType::boss1) {}

    void ReadFields(Fields& fields) override;
    void Init() override;
    void Active() override;
    void TakeDamage(float damage, bool crit = false, bool iamGunboss = false, bool takedamagebyrocket = false) override;

private:
    void Act(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;
    void PlayAnim(int indexTrack, AnimationRef animation, bool loop) override;

    void Enter();
    void GetPosTemp(float x);
    void WalkTo(float x);
    void Walk(float deltaTime);
    bool IsShot(const Playback& entry) const;
    void ShootBullet();
    void EndSlash();

    Task ActiveAttack();
    Task ActiveMove();
    Task BeAttackFill();
    Task BeDie();
    void EffectWhendie(std::size_t i) const;
    Task delayDie();
    void ExploOffBoss();

    std::vector<std::string> strBoneExplo_;
    std::vector<Bone> boneExplo_;
    SceneObject *effectwhenDie_ = nullptr, *effectsmoke_ = nullptr, *effectexplohand_ = nullptr;
    std::string bodydie_;  // the template of its remains

    Vec2 posTemp_;  // where the charge or the walk back ends
    bool move_ = false;
    bool canAttack_ = false;
    bool activeType3_ = false;    // the cannon has burst
    bool displayeffect_ = false;  // the death chain has begun
};

}  // namespace zentrix

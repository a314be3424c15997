#pragma once

#include <string>
#include <vector>

#include "enemies/base/enemy_base.h"

namespace zentrix {

class Animator;
class EnemyFearRun;

// The desert's raider saucer flies in behind its fleeing minions and swallows the slowest. Then it cycles through
// rockets, aimed shots and drones, changing its place in between; at half health the cycle shortens.
class MiniBoss3Controller : public EnemyBase {
public:
    // Above half health it shoots twice a cycle, and each series has its own sequel.
    enum class Pattern { rockets, shots, drones, shotsBeforeDrones };

    Pattern typeAttack = Pattern::rockets;
    std::vector<EnemyFearRun*> enemyfearruns;  // those still to be seen; the last is the captive
    std::vector<SceneObject*> target;          // the rockets' markers, used in turn

    MiniBoss3Controller() : EnemyBase(EnemyType::miniboss3) {}

    void ReadFields(Fields& fields) override;
    void Init() override;
    void Active() override;
    void TakeDamage(float damage, bool crit = false, bool iamGunboss = false, bool takedamagebyrocket = false) override;
    void Dead() override;

private:
    void Act(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;

    bool IsAboveHalf() const { return currentHealth > health / 2; }
    void RemoveEnemyBiHut();
    void FlyIn(float deltaTime);
    void BeginAttack();
    void Begin(Pattern pattern);
    // Counts down to the next attack, facing the hero meanwhile.
    bool IsDue(float deltaTime);
    void ShootRocket(float deltaTime);
    void Throw(const SceneObject& marker);
    void ShootEnergy(float deltaTime);
    void SpawnEN0(float deltaTime);
    void Relocate(float distance, float height);
    void Arrive();
    void HideMarkers();
    Task delayExplo();

    EnemyFearRun* enemyBiHut_ = nullptr;
    Animator* anim_ = nullptr;
    SceneObject* effectsmoke_ = nullptr;  // shown from half health on
    std::string bodydie_;                 // the template of its remains

    Vec2 posOfGround_;
    Vec2 posTemp_;  // the spot that it moves to
    Vec2 rocketVelocity_;
    std::size_t randomTarget_ = 0;
    int countShootRocket_ = 0;  // volleys
    AnimationRef afterShot_;    // loops once the shot under way has ended
};

}  // namespace zentrix

#pragma once

#include <array>
#include <string>

#include "enemies/base/enemy_base.h"

namespace zentrix {

class LineRenderer;

// The desert's colossus sleeps until the hero walks past it. Then it strings four attacks and a shield together, with
// a second's pause after each; below half health its mask breaks and the order changes.
// Its states: `attack`, `run` while the shield is up, and `falldown` for the pause.
class Boss3Controller : public EnemyBase {
public:
    enum class Pattern { rockets, lasers, fireballs, sparks };

    Pattern typeAttack = Pattern::rockets;
    bool isActive2 = false;                 // the second phase has begun
    std::array<SceneObject*, 4> targets{};  // the markers of a volley
    SceneObject* allEndLine = nullptr;      // carries the ends of both beams along the ground

    Boss3Controller() : EnemyBase(EnemyType::boss3) {}

    void ReadFields(Fields& fields) override;
    void Init() override;
    void Active() override;
    void OnContact(Collider& other) override;
    void Dead() override;

private:
    struct Beam {
        LineRenderer* line = nullptr;
        SceneObject *eye = nullptr, *endLine = nullptr;
        Bone socket;
    };

    void Act(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;

    void BeginFight();
    void Gesture(std::string_view animation);

    // The order of its actions.
    void EndAction();
    void ChooseAction();
    void ChooseInPhase1();
    void ChooseInPhase2();
    void Begin(Pattern pattern, int count = 1);
    void BeginShield(float shortest, float longest);
    bool DrawChange();

    // A frame of each action.
    void Attack1(float deltaTime);
    void Attack2(float deltaTime);
    void Attack3(float deltaTime);
    void Attack4(float deltaTime);
    void Def(float deltaTime);

    void LayMarkers();
    void HideMarkers();
    // The launch velocity of a rocket for that marker.
    Vec2 Throw(std::size_t marker, Vec2 from) const;
    void PlaySoundAttack2(bool play);
    void ShowLasers(bool show);
    void SweepLasers(float deltaTime);
    void FireTurned(ObjectPoolerHaveScript* pool, const SceneObject& from, float degrees, float damage,
                    float bulletSpeed);
    Task BeDie();

    std::array<Beam, 2> beams_;
    SceneObject *effectattack3_ = nullptr, *effectattack4_ = nullptr, *defendeffect_ = nullptr;
    SceneObject *smokeEffect_ = nullptr, *explodieeffect_ = nullptr;
    std::string bodydie_;  // the template of its remains, whose blast wins the level

    std::size_t counttimeshot_ = 0;  // rockets fired in this volley
    float timeChangePos_ = 0;        // counts down the pause, or to the lasers' next bite
    bool randomChangeAttack_ = false;
};

}  // namespace zentrix

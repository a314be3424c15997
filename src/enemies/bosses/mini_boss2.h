#pragma once

#include <array>

#include "enemies/bosses/parted_boss.h"

namespace zentrix {

// The laboratory's hovering eye. At each stop it fires its eight guns or sweeps a laser; once the guns are gone, it
// sweeps three lasers or lets a burst go. Its states: run to a stop, attack there, falldown for the pause after.
class MiniBoss2 : public PartedBoss {
public:
    static constexpr int kBeams = 3;

    BossPart* gunCenter = nullptr;
    std::array<SceneObject*, kBeams> effectLaze{};  // each shines along its down axis, and so does a burst's shot

    MiniBoss2() : PartedBoss(EnemyType::miniboss2) {}

    void ReadFields(Fields& fields) override;
    void Init() override;
    void Active() override;
    void DeadGun(int indexGun) override;
    void Dead() override;

private:
    void Act(float deltaTime) override;
    void OnComplete(const Playback& entry) override;
    BossPart& Core() const override { return *gunCenter; }

    // Hands the target on after a gun has fallen.
    void CalculateAgainHealthAllGun();
    bool FlyTo(Vec2 goal, float deltaTime);
    void ChooseStop();
    void AttackAtStop();
    void Rest(float deltaTime);
    // Fires the two main guns, or all the others. False if none of them stands.
    bool FireGuns(bool main);
    void CreateBullet(Vec2 position);
    void Burst();
    void ShowLasers(int count);
    void BeginSweep(int beams);
    void PulseLasers(float deltaTime);
    bool IsSweeping() const;
    std::array<Collider*, kBeams> LaserBoxes() const { return {boxAttack1, boxAttack2, boxAttack3}; }

    int currentPos_ = 0;
    float timechangePos_ = 0;
    Vec2 posTemp_;  // where the sweep ends
};

}  // namespace zentrix

#pragma once

#include "enemies/bosses/parted_boss.h"

namespace zentrix {

// The laboratory's fortress. It loses four rocket guns, then the machine gun, then the core, and spits grenades
// meanwhile. Its states: idle between salvos, attack during one, run while the core opens, falldown once it is open.
class Boss2Controller : public PartedBoss {
public:
    BossPart* enemyGrenade = nullptr;  // the launcher: never switched on, so it cannot be hit
    BossPart* machineGun = nullptr;
    BossPart* centerEnergy = nullptr;

    Boss2Controller() : PartedBoss(EnemyType::boss2) {}

    void ReadFields(Fields& fields) override;
    void Init() override;
    void Active() override;
    void DeadGun(int indexGun) override;

private:
    enum class Launcher { closed, open, closing };

    void Act(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;
    BossPart& Core() const override { return *centerEnergy; }

    bool ShouldEngage() const;
    void ExposeMachineGun();
    void MachineGunAttack(float deltaTime);
    void ShootMachineGun();
    void BeginBurst();
    Task delayShot(int gun, float time);
    void ShootRocket(int gun);
    void GrenadeAttack(float deltaTime);
    void CloseLauncher();
    void AttackCenterEnergy(float deltaTime);
    void Lob(ObjectPoolerHaveScript* pool, Bone from, float reach, bool spread) const;

    Launcher isGrenade_ = Launcher::closed;
    int countGrenade_ = 0;
    int maxCountGrenade_ = 0;
    float timeAttack_ = 0;
    float timeGrenade_ = 0;
    float timeEnergy_ = 0;
};

}  // namespace zentrix

#pragma once

#include "enemies/behaviours/death_run.h"
#include "enemies/behaviours/melee_chaser.h"

namespace zentrix {

// The scorcher: lights its flamethrower soon after it is seen and walks the flame up to the hero. It dies burning.
class EnemyN2Controller : public MeleeChaser {
public:
    SceneObject* frameSprite = nullptr;    // the flame
    SceneObject* effectfiredie = nullptr;  // the fire on its back while it dies

    EnemyN2Controller() : MeleeChaser(EnemyType::enemyn2, soundGame::soundEN2die, {.strikes = false}) {}

    void ReadFields(Fields& fields) override;
    void Init() override;
    void Active() override;
    void OnUpdate(float deltaTime) override;
    void Dead() override;

private:
    void Act(float deltaTime) override;
    void OnComplete(const Playback& entry) override;
    // It swings nothing: the flame opens the box.
    Collider* BoxOf(AnimationRef) const override { return nullptr; }
    Task Ignite();

    bool firstgoinscene_ = false;
    DeathRun deathRun_;
};

}  // namespace zentrix

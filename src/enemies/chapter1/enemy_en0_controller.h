#pragma once

#include "enemies/base/enemy_base.h"

namespace zentrix {

// The gun drone makes one pass: it dives at the hero, pulls back, fires twice and leaves. It blows up on whoever it
// touches.
class EnemyEN0Controller : public EnemyBase {
public:
    enum class Step { approach, leave, dive, pullBack, shoot };

    Step activeAttack = Step::approach;

    EnemyEN0Controller() : EnemyBase(EnemyType::enemyen0, soundGame::sounde0die) {}

    void Init() override;
    void Active() override;
    void OnContact(Collider& other) override;

private:
    void Act(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;
    void BeginDive();

    Vec2 posTemp_;  // where it flies to, or aims at
};

}  // namespace zentrix

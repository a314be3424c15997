#pragma once

#include "enemies/base/enemy_base.h"

namespace zentrix {

// The walker: marches in and fires both guns at once. Its pilot jumps out of the wreck.
class Enemy6Controller : public EnemyBase {
public:
    Enemy6Controller() : EnemyBase(EnemyType::enemy6, soundGame::sounde6die) {}

    void Active() override;

private:
    void Act(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;
    void ReleasePilot();
};

}  // namespace zentrix

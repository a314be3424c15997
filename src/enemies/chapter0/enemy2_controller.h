#pragma once

#include "enemies/base/enemy_base.h"

namespace zentrix {

// The sapper: walks in and lets hopping bombs loose, or clubs a hero who comes near.
class Enemy2Controller : public EnemyBase {
public:
    Enemy2Controller() : EnemyBase(EnemyType::enemy2, soundGame::sounde2die) {}

    void ReadFields(Fields& fields) override;
    void Active() override;

private:
    void Act(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;
    void Fight();

    // How its bombs hop, for each unit of its speed.
    Vec2 left_{-0.2f, 1.5f};
    Vec2 right_{0.2f, 1.5f};
};

}  // namespace zentrix

#pragma once

#include "enemies/base/enemy_base.h"

namespace zentrix {

// The warden: walks in, then by turns fires its cannon and shelters behind a shield that only a rocket's blast pierces.
// Its face probes are the mouths of the cannon: `leftFace` of the level shot, `rightFace` of the lob.
class EnemyN4Controller : public EnemyBase {
public:
    EnemyN4Controller() : EnemyBase(EnemyType::enemyn4, soundGame::sounde6die) {}

    void Active() override;

private:
    void Act(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;
    void SetShield(bool raised);

    float timechangeShield_ = 0;  // left of the firing, or of the sheltering
};

}  // namespace zentrix

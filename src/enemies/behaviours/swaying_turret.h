#pragma once

#include "enemies/base/enemy_base.h"

namespace zentrix {

// Fires from where it stands. With `canmove` it shifts a little to one side and the other now and then.
class SwayingTurret : public EnemyBase {
public:
    void Init() override;
    void Active() override;

protected:
    SwayingTurret(EnemyType type, int attackTrack);

    void Act(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;
    // Called by the attack's event, in view only.
    virtual void Fire() = 0;

private:
    int attackTrack_;
    float timedelayChangePos_ = 0;
    float nextPos_ = 0;
};

}  // namespace zentrix

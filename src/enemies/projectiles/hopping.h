#pragma once

#include "enemies/base/bullet_enemy.h"
#include "engine/core/layer.h"

namespace zentrix {

class SkeletonAnimation;

// Drops from where it is let go; at every landing it rests for `time` seconds and hops on.
class HoppingBullet : public BulletEnemy {
public:
    void ReadFields(Fields& fields) override;
    void OnContact(Collider& other) override;

protected:
    explicit HoppingBullet(LayerMask landsOn) : BulletEnemy(Launch::fromRest), landsOn_(landsOn) {}

    virtual void Land();
    // Sets the velocity and the gravity of a hop: `dir1` and 1, unless a class has its own.
    virtual void Hop();

private:
    Task Rest();

    LayerMask landsOn_;
    float time_ = 0;
};

// The sapper's bomb on legs.
class BulletEnemy2 : public HoppingBullet {
public:
    BulletEnemy2();

    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;

private:
    void Land() override;
    void Hop() override;
    void Hit() override;
    void Play(std::string_view animation, bool loop);

    SkeletonAnimation* skelatonAnim_ = nullptr;
};

}  // namespace zentrix

#pragma once

#include "enemies/projectiles/hopping.h"

namespace zentrix {

// What leaves the warlord's cannon: a level shot or, once the cannon has burst, a blob of fire that hops.
class BulletBoss1 : public HoppingBullet {
public:
    BulletBoss1();

    void ReadFields(Fields& fields) override;

    // Both switch it on.
    void FireStraight(Vec2 direction);
    void DropAsBlob(Vec2 hopVelocity);

private:
    void Start(Vec2 direction, bool isBlob);

    SceneObject *shotLook_ = nullptr, *blobLook_ = nullptr;
};

}  // namespace zentrix

#pragma once

#include "engine/core/component.h"

namespace zentrix {

class EnemyBase;
class Rigidbody;

// Base of every hostile projectile. Its launcher sets it up while it is off; switching it on starts the flight.
class BulletEnemy : public Component {
public:
    // Where the first velocity comes from.
    enum class Launch { alongRight, byDir, alongUp, byDir1, fromRest };

    bool isGrenade = false;  // shakes the camera, and flies on out of view
    Handle<EnemyBase> myEnemy;
    Vec2 dir{-1, 1};
    Vec2 dir1{-1, 0};
    Rigidbody* rid = nullptr;
    float speed = 0;
    float damage = 0;
    float timeExist = 0;

    void ReadFields(Fields& fields) override;
    void OnAuthoringCheck() override;
    void OnSwitchedOn() override { Init(launch); }
    void OnSwitchedOff() override;
    void OnFixedStep(float deltaTime) override;
    void OnContact(Collider& other) override;

    void AddProperties(float newDamage, float newSpeed);
    // A throw at `speed` upward and `attackrank` to the left, stretched at random by up to 49 or 99 per cent.
    void SetDir(float attackrank, bool randomtempRange, bool haveRandomRange);
    void SetGravity(float g);
    void PointUpAxis(Vec2 direction);
    // Makes it the owner's, so that it vanishes when the owner dies.
    void BeginDisplay(Vec2 newDir, EnemyBase& owner);
    void AutoRemoveMe();

protected:
    explicit BulletEnemy(Launch mode) : launch(mode) {}

    void Init(Launch mode);
    // Ends the flight. A class adds its explosion.
    virtual void Hit();

    Launch launch;

private:
    // As authored: what a launcher changes holds for one flight.
    bool authoredGrenade_ = false;
    float authoredGravity_ = 0;
};

// On the object that draws a projectile: ends its flight when it leaves the view.
class GoOutCameraBulletEnemy : public Component {
public:
    BulletEnemy* myBullet = nullptr;

    void ReadFields(Fields& fields) override;
    void OnLeaveView() override;
};

}  // namespace zentrix

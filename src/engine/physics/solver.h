#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

namespace zentrix {

class Collider;
class Physics;
class Rigidbody;

// The part of the physics that Box2D does: it moves the bodies and keeps solid colliders apart. Private to this folder.
// The components own the state; each step copies it in and the result out.
class Solver final : private b2ContactListener {
public:
    explicit Solver(Physics& physics);

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void DropFixture(Collider& collider);
    // Also records the solid contacts with the physics.
    void Step(float deltaTime);

private:
    void Load(Rigidbody& body, float deltaTime);
    void Store(Rigidbody& body);
    void Fit(Collider& collider);
    b2Fixture* MakeFixture(Collider& collider, b2Body& host);
    static bool PassesThrough(const Collider& mover, const Collider& platform);
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    Physics& physics_;
    b2World world_;
    // Carries every solid collider that has no body.
    b2Body* scenery_;
    std::vector<Rigidbody*> bodies_;
    std::vector<b2Vec2> corners_;
};

}  // namespace zentrix

#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A resting body keeps a trace of upward speed, which would never count as landed.
constexpr float kRestingSpeed = 1e-4f;
// How far a foot may have sunk into a one-way platform and still stand on it.
constexpr float kPlatformGrace = 0.06f;
// Only a mover that rises faster than this is still on its way through.
constexpr float kRisingSpeed = 0.5f;
constexpr float kFloorNormal = 0.7f;
constexpr float kWallNormal = 0.1f;
constexpr float kSoleThickness = 0.03f;
// Below the rounding of far-away positions, so that a collider is refitted only when it really moved on its body.
constexpr float kSamePlace = 1e-3f;

b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}
float Settled(float speed) {
    return std::abs(speed) < kRestingSpeed ? 0 : speed;
}
Collider& OwnerOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool IsSamePlace(const Affine& a, const Affine& b) {
    return Distance(a.origin, b.origin) + Distance(a.xAxis, b.xAxis) + Distance(a.yAxis, b.yAxis) < kSamePlace;
}

}  // namespace

Solver::Solver(Physics& physics) : physics_(physics), world_({0, -Physics::kGravity}) {
    const b2BodyDef fixed;
    scenery_ = world_.CreateBody(&fixed);
    world_.SetAllowSleeping(false);
    world_.SetContactListener(this);
}

void Solver::Add(Rigidbody& body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    body.body_ = world_.CreateBody(&definition);
    bodies_.push_back(&body);
}

void Solver::Remove(Rigidbody& body) {
    if (!body.body_) return;
    while (b2Fixture* fixture = body.body_->GetFixtureList()) DropFixture(OwnerOf(fixture));
    world_.DestroyBody(std::exchange(body.body_, nullptr));
    std::erase(bodies_, &body);
}

void Solver::DropFixture(Collider& collider) {
    if (b2Fixture* fixture = std::exchange(collider.fixture_, nullptr)) fixture->GetBody()->DestroyFixture(fixture);
}

void Solver::Step(float deltaTime) {
    for (Rigidbody* body : bodies_) Load(*body, deltaTime);
    for (Collider* collider : physics_.colliders_) collider->isTrigger ? DropFixture(*collider) : Fit(*collider);
    // Last, since every change of a fixture resets it. A body's own mass only scales its pushes.
    const b2MassData unitMass{1, {0, 0}, 0};
    for (Rigidbody* body : bodies_) body->body_->SetMassData(&unitMass);
    world_.Step(deltaTime, kVelocityIterations, kPositionIterations);
    for (Rigidbody* body : bodies_) Store(*body);
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        physics_.Record(OwnerOf(contact->GetFixtureA()), OwnerOf(contact->GetFixtureB()));
    }
}

void Solver::Load(Rigidbody& body, float deltaTime) {
    body.velocity_ += std::exchange(body.force_, {}) * (deltaTime / body.mass);
    if (!body.velocity_.IsFinite()) body.velocity_ = {};
    const Vec2 position = body.Position();
    if (position != FromBox2d(body.body_->GetPosition())) body.body_->SetTransform(ToBox2d(position), 0);
    body.body_->SetLinearVelocity(ToBox2d(body.velocity_));
    body.body_->SetGravityScale(body.gravityScale);
    body.body_->SetLinearDamping(body.drag);
    body.motion_ = -position;
}

void Solver::Store(Rigidbody& body) {
    const b2Vec2 velocity = body.body_->GetLinearVelocity();
    body.velocity_ = {Settled(velocity.x), Settled(velocity.y)};
    body.motion_ += FromBox2d(body.body_->GetPosition());
    if (body.motion_ != Vec2{}) body.SetPosition(FromBox2d(body.body_->GetPosition()));
}

void Solver::Fit(Collider& collider) {
    b2Body* host = collider.body_ && collider.body_->body_ ? collider.body_->body_ : scenery_;
    collider.Place();
    Affine placement = collider.placement_;
    placement.origin -= FromBox2d(host->GetPosition());
    const bool fits = collider.fixture_ && collider.fixture_->GetBody() == host && !collider.reshaped_ &&
                      IsSamePlace(placement, collider.fixturePlacement_);
    if (fits) return;
    DropFixture(collider);
    collider.fixture_ = MakeFixture(collider, *host);
    collider.fixturePlacement_ = placement;
    collider.reshaped_ = false;
}

b2Fixture* Solver::MakeFixture(Collider& collider, b2Body& host) {
    const Shape area = collider.Placed();
    corners_.clear();
    for (const Vec2 point : area.points) corners_.push_back(ToBox2d(point) - host.GetPosition());
    const auto attach = [&](const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        return host.CreateFixture(&definition);
    };

    const int count = static_cast<int>(corners_.size());
    if (count == 1) {
        b2CircleShape circle;
        circle.m_p = corners_[0];
        circle.m_radius = area.radius;
        return attach(circle);
    }
    // Box2D aborts on a shape that has been squeezed flat.
    for (int i = 0; i < count; ++i) {
        if (b2Distance(corners_[i], corners_[(i + 1) % count]) <= b2_linearSlop) return nullptr;
    }
    if (area.convex) {
        b2PolygonShape box;
        box.Set(corners_.data(), count);
        return attach(box);
    }
    // Unlike a row of boxes, a chain has no seams for a foot to catch on.
    b2ChainShape chain;
    chain.CreateLoop(corners_.data(), count);
    return attach(chain);
}

// Bounds and velocities are still those from before the step.
bool Solver::PassesThrough(const Collider& mover, const Collider& platform) {
    if (!platform.oneWay) return false;
    const bool rising = mover.body_ && mover.body_->velocity_.y > kRisingSpeed;
    return rising || mover.bounds_.min.y < platform.bounds_.max.y - kPlatformGrace;
}

// Layers and ignored pairs are decided here too, so that a change to either holds from the next step on.
void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
    const Collider& a = OwnerOf(contact->GetFixtureA());
    const Collider& b = OwnerOf(contact->GetFixtureB());
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Where two floors meet at one height, the end of the second would stop a foot by its very sole.
    const float sole = (a.body_ ? a : b).bounds_.min.y + kSoleThickness;
    const bool stubs = std::abs(manifold.normal.y) < kWallNormal &&
                       std::all_of(manifold.points, manifold.points + contact->GetManifold()->pointCount,
                                   [sole](b2Vec2 point) { return point.y < sole; });
    contact->SetEnabled(physics_.MayMeet(a, b) && !stubs && !PassesThrough(a, b) && !PassesThrough(b, a));
    contact->SetFriction(std::abs(manifold.normal.y) > kFloorNormal ? std::max(a.friction, b.friction) : 0);
    contact->SetRestitution(std::max(a.bounce, b.bounce));
}

}  // namespace zentrix

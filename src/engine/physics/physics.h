#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace zentrix {

class Solver;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

// Moves the bodies, reports contacts and answers casts. Objects are always taken where they stand at that moment.
//
// Contacts are delivered after the step, in the order in which the colliders were switched on, and never to or from one
// that was switched off meanwhile. A trigger is tested along its whole way, so that a fast one misses nothing.
class Physics : public Service<Physics> {
public:
    static constexpr float kGravity = 9.81f;

    Physics();
    ~Physics();

    // No two layers meet until they are told to.
    static void SetLayersMeet(Layer a, Layer b);
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

    // Casts see triggers as well, and hit a collider that contains their start at the start. The nearest hit counts.
    static RaycastHit Linecast(Vec2 from, Vec2 to, LayerMask mask);
    static RaycastHit Raycast(Vec2 from, Vec2 direction, float length, LayerMask mask);
    static Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask);
    // Fills `found` as far as it goes, and returns the part of it that was filled.
    static std::span<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::span<Collider*> found);

    void Step(float deltaTime);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Solver;

    // By the colliders' serials, the older first.
    struct Contact {
        std::uint64_t first;
        std::uint64_t second;
        bool solid;

        auto operator<=>(const Contact&) const = default;
    };

    // What a collider passed over in the last step.
    struct Sweep {
        Rect bounds;
        Vec2 motion;
        Collider* collider;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    Collider* WithSerial(std::uint64_t serial) const;
    bool MayMeet(const Collider& a, const Collider& b) const;
    void Record(const Collider& a, const Collider& b);
    void FindTriggerContacts();
    void DeliverContacts();
    void Deliver(const Contact& contact, void (Component::*hook)(Collider&));

    std::unique_ptr<Solver> solver_;
    std::array<LayerMask, kLayerCount> meets_;
    std::vector<std::pair<Handle<Collider>, Handle<Collider>>> ignored_;
    // Those that are on, by rising serial.
    std::vector<Collider*> colliders_;
    std::uint64_t lastSerial_ = 0;
    std::vector<Sweep> sweeps_;
    std::vector<Contact> contacts_;
    std::vector<Contact> previousContacts_;
};

}  // namespace zentrix

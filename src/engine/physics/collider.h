#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/physics/shape.h"

class b2Fixture;

namespace zentrix {

class Rigidbody;

// An area of its object, on that object's layer; it follows the object's position, turn, scale and mirroring.
// A solid one belongs to the nearest Rigidbody at or above it, or else stands still. A trigger needs no body.
//
//   {"box": [1, 2], "offset": [0, 1], "trigger": true}    {"circle": 0.3, "bounce": 0.5}
//   {"polygon": [[0, 0], [9, 0], [9, 1], [0, 1]], "oneWay": true}
class Collider final : public Component {
public:
    bool isTrigger = false;
    // Solid only for what comes down on its top.
    bool oneWay = false;
    // Of two colliders the larger value holds. Friction acts on floors only, so that nothing clings to a wall.
    float friction = 0;
    float bounce = 0;

    void SetBox(Vec2 size, Vec2 offset = {});
    void SetCircle(float radius, Vec2 offset = {});
    // A closed outline in either direction, which may bend inward. A solid one is for things that have no body.
    void SetPolygon(std::vector<Vec2> points);

    // The extent and the centre of the area, in its object's own space.
    Vec2 Size() const { return size_; }
    Vec2 Offset() const { return offset_; }
    // The box around the area in the world.
    Rect Bounds();
    Rigidbody* Body() const { return body_; }

    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    friend class Physics;
    friend class Rigidbody;
    friend class Solver;

    void SetOutline(bool convex, float radius);
    void FindBody();
    // Brings the area up to date with the object's placement.
    void Place();
    Shape Placed() const { return {placed_, placedRadius_, convex_}; }

    std::vector<Vec2> points_{Vec2{}};
    float radius_ = 0;
    bool convex_ = true;
    Vec2 size_;
    Vec2 offset_;

    std::vector<Vec2> placed_;
    float placedRadius_ = 0;
    Affine placement_;
    Rect bounds_;

    Rigidbody* body_ = nullptr;
    // New with every switch-on, and 0 while off. Contacts are known and ordered by it.
    std::uint64_t serial_ = 0;
    b2Fixture* fixture_ = nullptr;
    // The placement, relative to its body, for which the fixture was made.
    Affine fixturePlacement_;
    bool reshaped_ = false;
};

}  // namespace zentrix

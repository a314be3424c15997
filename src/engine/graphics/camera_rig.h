#pragma once

#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace zentrix {

// A checkpoint. Its trigger is a line as tall as the map, at its object's x.
class CameraZone : public Component {
public:
    // Where the view stops, measured from the trigger.
    float RightBoundary = 0;

    float RightEdge() const { return Position().x + RightBoundary; }
    void ReadFields(Fields& fields) override;
};

// The height at which the camera rests along a map, so that the ground keeps its place in the picture.
class CameraRail : public Component {
public:
    // World points from left to right.
    std::vector<Vec2> points;

    float HeightAt(float x) const;
};

// Moves its object after a target, between two boundaries, and shakes it. Moving the object by hand cuts to that place.
class CameraRig : public Component {
public:
    struct ShakePreset {
        float seconds = 0.3f;
        Vec2 amplitude{0.15f, 0.15f};
        float frequency = 14;

        void ReadFields(Fields& fields);
    };

    // World x that the edges of the view stay between.
    float leftBoundary = std::numeric_limits<float>::lowest();
    float rightBoundary = std::numeric_limits<float>::max();

    // Once for each zone, when the target passes its trigger. The right boundary then moves to that zone's edge.
    Signal<CameraZone&> zoneEntered;

    // Also takes up the zones and the rail that the scene holds by now.
    void Follow(SceneObject& target);
    void Shake(int preset);
    bool IsShaking() const { return shakeLeft_ > 0; }
    // Where the right edge of the view would be if no boundary held it back.
    float FreeRightEdge() const;

    // "lead", "headroom", "smoothTime": [x, y] and "shakes": [{"seconds", "amplitude", "frequency"}].
    void ReadFields(Fields& fields) override;
    void OnAfterFrame(float deltaTime) override;
    void OnSwitchedOff() override;

private:
    void EnterZones(float deltaTime);
    void Approach(float deltaTime);
    float KeptInside(float x) const;
    Vec2 ShakeOffset(float deltaTime);
    void Place(Vec2 position);

    float lead_ = 3;         // How far ahead of the target the view's centre is.
    float headroom_ = 2.2f;  // How far above the centre the target may rise before the view follows.
    Vec2 smoothTime_{0.16f, 0.35f};
    std::vector<ShakePreset> shakes_{{}, {0.9f, {0.3f, 0.3f}, 12}};

    Handle<SceneObject> target_;
    Handle<CameraRail> rail_;
    std::vector<Handle<CameraZone>> zonesAhead_;
    Handle<CameraZone> openingTo_;
    float restHeight_ = 0;

    Vec2 steady_;  // The position without the shake.
    Vec2 placed_;
    Vec2 velocity_;
    ShakePreset shake_;
    float shakeLeft_ = 0;
};

}  // namespace zentrix

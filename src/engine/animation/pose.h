#pragma once

#include <optional>
#include <vector>

#include "engine/animation/rig.h"

namespace zentrix {

// One character's animated values, and the places of its bones that follow from them.
class Pose {
public:
    explicit Pose(const Rig& rig);

    // A frame's pose is made by Reset, Apply for each track from the lowest, Fade and PlaceBones.
    void Reset() { values_ = rig_->restPose; }
    void Apply(const Rig::Animation& animation, float progress);
    void Fade(float deltaTime);
    // `aimPoint` is in the sheet's units.
    void PlaceBones(const Rig::Skin& skin, std::optional<Vec2> aimPoint);

    // What the animation keys leaves its present value gradually, wherever the tracks take it. Fading from the pose
    // rather than from the old animation keeps quick changes in a row free of jumps.
    void BeginFade(const Rig::Animation& animation, float seconds);
    void EndFades();

    const Affine& BonePlacement(int bone) const { return placements_[bone]; }
    float Value(int slot, Rig::SlotValue value) const { return values_[rig_->ValueOf(slot, value)]; }

private:
    struct Fading {
        float from = 0;
        float left = 0;
        float length = 0;
    };

    struct Local {
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
    };

    void PlaceFrom(int firstBone);
    float TurnOnto(Vec2 point) const;
    void AimAt(Vec2 point, float weight);
    void Reach(const Rig::Limb& limb, float weight);

    const Rig* rig_;
    std::vector<float> values_;
    std::vector<Fading> fades_;
    std::vector<Local> locals_;
    std::vector<Affine> placements_;
};

}  // namespace zentrix

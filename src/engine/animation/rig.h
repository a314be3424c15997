#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_ref.h"
#include "engine/animation/curve.h"
#include "engine/animation/timeline.h"
#include "engine/core/color.h"
#include "engine/core/service.h"

namespace zentrix {

struct Sprite;

// What all characters of one kind share: assets/rigs/<name>.json, as docs/rigs.md describes it. Places are in the
// sheet's units, y down.
struct Rig {
    // A pose is a flat list of numbers: these for each bone, then these for each slot, then the aim's weight.
    enum BoneValue { kX, kY, kRotation, kScaleX, kScaleY, kReach, kBoneValues };
    enum SlotValue { kRed, kGreen, kBlue, kAlpha, kShown, kPicture, kSlotValues };

    struct Bone {
        std::string name;
        int parent = -1;
        Vec2 position = {};
        float rotation = 0;
        float scale = 1;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        Affine placement;
        Color color;
        bool hidden = false;
        bool additive = false;
    };

    struct Limb {
        int upper = 0;
        int lower = 0;
        int target = 0;
        Vec2 tip;
        float bend = 1;
    };

    struct Aim {
        int bone = 0;
        int tip = 0;
        float limit = 180;
        bool backward = false;
        std::vector<std::pair<int, float>> shares;
    };

    struct Skin {
        std::string name;
        // By the value kPicture: each slot's own sprite, then those that animations switch to. Null draws nothing.
        std::vector<const Sprite*> pictures;
        std::vector<Vec2> bonePositions;
    };

    struct Channel {
        int value = 0;  // Its index in a pose.
        Curve curve;
    };

    struct Animation {
        AnimationRef name;
        Timeline timeline;
        float mix = 0.1f;
        std::vector<Channel> channels;
    };

    int ValueOf(int bone, BoneValue value) const { return bone * kBoneValues + value; }
    int ValueOf(int slot, SlotValue value) const { return FirstSlotValue() + slot * kSlotValues + value; }
    int FirstSlotValue() const { return static_cast<int>(bones.size()) * kBoneValues; }
    int AimValue() const { return ValueOf(static_cast<int>(slots.size()), kRed); }

    const Animation* FindAnimation(AnimationRef ref) const;

    std::string name;
    float drawnAt = 2;
    Affine toInterface;  // From the sheet's units to interface units, both y down.
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Limb> limbs;
    std::optional<Aim> aim;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    std::vector<float> restPose;
};

// Loads each rig once.
class Rigs : public Service<Rigs> {
public:
    // Throws ContentError.
    static const Rig& Load(std::string_view name);
    // Every rig that is more than a base.
    static std::vector<std::string> Names();

private:
    std::map<std::string, Rig, std::less<>> rigs_;
};

// The index of the element with that name, or -1.
template <class Named>
int IndexNamed(const std::vector<Named>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &Named::name);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

}  // namespace zentrix

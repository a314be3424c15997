#pragma once

#include <array>
#include <optional>

#include "engine/animation/pose.h"
#include "engine/core/signal.h"
#include "engine/graphics/drawable.h"

namespace zentrix {

// A bone of one rig, or none.
struct Bone {
    int index = -1;
    explicit operator bool() const { return index >= 0; }
};

// An animation as it is played on one track.
struct Playback {
    int track = 0;
    AnimationRef animation;
    bool loop = false;
};

// A cut-out character or effect, played from a rig (docs/rigs.md). Once the rig is set nothing here allocates.
// A name that the rig lacks throws a ContentError.
class SkeletonAnimation : public Drawable {
public:
    static constexpr int kTracks = 10;

    // A loop raises both on every cycle. An animation that has been replaced or cleared raises nothing more.
    Signal<const Playback&, const AnimationEvent&> event;
    Signal<const Playback&> complete;
    // What the rig's aim points at.
    Handle<SceneObject> aimTarget;
    // A white line round the body, which parts it from something as colourful behind it.
    bool outlined = false;

    void SetRig(std::string_view name);
    const Rig& GetRig() const;

    // Null if the rig has no such animation.
    AnimationRef Find(std::string_view name) const;
    // Starts from the beginning, at time scale 1, even if it is playing already. A null animation clears the track.
    void SetAnimation(int track, AnimationRef animation, bool loop);
    void SetTrackTimeScale(int track, float scale) { tracks_.at(track).timeScale = scale; }
    // A finished one-shot stays current, and holds its last pose.
    AnimationRef Current(int track) const { return tracks_.at(track).entry.animation; }
    void ClearTrack(int track);
    void ClearTracks();

    // An empty name gives no bone, which lies at the object.
    Bone FindBone(std::string_view name) const;
    // Both are in the world, and answer while the skeleton is hidden too. The angle is that of the bone's x axis.
    Vec2 BonePosition(Bone bone) const;
    float BoneAngle(Bone bone) const;

    // Mirrors the bones, and not the object's children.
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipX() const { return flipX_; }

    int SkinCount() const { return static_cast<int>(GetRig().skins.size()); }
    void SetSkin(int index);
    void SetSkin(std::string_view name);
    int Skin() const { return skin_; }

    void SetTint(Color tint) { tint_ = tint; }
    // Blinks white for a moment, to show a hit.
    void Flash();

    // `placement` takes interface units around the rig's origin, y down, to the renderer's space.
    void DrawPose(Renderer& renderer, const Affine& placement, Color tint = {}) const;

    Rect WorldBounds() const override;
    void Draw(Renderer& renderer) override;
    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnAnimate(float deltaTime) override;

private:
    struct Track {
        Playback entry;
        const Rig::Animation* animation = nullptr;
        Playhead playhead;
        float timeScale = 1;
    };

    Affine SheetToInterface() const;
    Affine SheetToWorld() const;
    const Sprite* PictureIn(int slot) const;
    Affine PlacementOf(int slot) const;
    void DrawOutline(Renderer& renderer, const Affine& sheetToTarget) const;
    void UpdatePose(float deltaTime);
    void RaiseDue(Track& track);

    const Rig* rig_ = nullptr;
    std::optional<Pose> pose_;
    std::array<Track, kTracks> tracks_;
    Playback onSwitchOn_;
    Rect bounds_;  // In the sheet's units.
    Color tint_;
    float flashLeft_ = 0;
    int skin_ = 0;
    bool flipX_ = false;
    bool tracksChanged_ = false;
    bool justShown_ = true;
};

}  // namespace zentrix

#include "engine/animation/skeleton_animation.h"

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/graphics/renderer.h"

namespace zentrix {
namespace {

constexpr float kClearFade = 0.1f;
// A flash is short of full white, dies down and is followed by a rest, so that an enemy under constant fire keeps its
// colours.
constexpr float kFlashTime = 0.08f;
constexpr float kFlashRest = 0.1f;
constexpr float kFlashStrength = 0.6f;
// Something larger than this many world units blinks more faintly: under steady fire it would strobe the screen.
constexpr float kLargeBody = 4;
constexpr float kLargeFlashStrength = 0.16f;
// In the units of the sheet.
constexpr float kOutlineWidth = 3.5f;

[[noreturn]] void FailLacking(const Rig& rig, std::string_view kind, std::string_view name) {
    throw ContentError(fmt::format("assets/rigs/{}.json: no {} \"{}\"", rig.name, kind, name));
}

}  // namespace

void SkeletonAnimation::SetRig(std::string_view name) {
    rig_ = &Rigs::Load(name);
    pose_.emplace(*rig_);
    tracks_ = {};
    skin_ = 0;
    justShown_ = true;
    UpdatePose(0);
}

const Rig& SkeletonAnimation::GetRig() const {
    if (!rig_) throw ContentError(fmt::format("the skeleton of \"{}\" has no rig", Object().name));
    return *rig_;
}

AnimationRef SkeletonAnimation::Find(std::string_view name) const {
    const Rig::Animation* found = GetRig().FindAnimation(AnimationRef(name));
    return found ? found->name : AnimationRef();
}

void SkeletonAnimation::SetAnimation(int track, AnimationRef animation, bool loop) {
    if (!animation) return ClearTrack(track);
    const Rig::Animation* next = GetRig().FindAnimation(animation);
    if (!next) FailLacking(*rig_, "animation", animation.Name());

    Track& playing = tracks_.at(track);
    if (playing.animation) pose_->BeginFade(*playing.animation, next->mix);
    pose_->BeginFade(*next, next->mix);
    playing = {{track, animation, loop}, next, Playhead(next->timeline, loop)};
    tracksChanged_ = true;
}

void SkeletonAnimation::ClearTrack(int track) {
    Track& playing = tracks_.at(track);
    if (!playing.animation) return;
    pose_->BeginFade(*playing.animation, kClearFade);
    playing = {};
    tracksChanged_ = true;
}

void SkeletonAnimation::ClearTracks() {
    for (int track = 0; track < kTracks; ++track) ClearTrack(track);
}

Bone SkeletonAnimation::FindBone(std::string_view name) const {
    if (name.empty()) return {};
    const Bone bone{IndexNamed(GetRig().bones, name)};
    if (!bone) FailLacking(*rig_, "bone", name);
    return bone;
}

Vec2 SkeletonAnimation::BonePosition(Bone bone) const {
    return bone ? SheetToWorld().Apply(pose_->BonePlacement(bone.index).origin) : Position();
}

float SkeletonAnimation::BoneAngle(Bone bone) const {
    return bone ? SheetToWorld().ApplyToVector(pose_->BonePlacement(bone.index).xAxis).Degrees() : Object().Rotation();
}

void SkeletonAnimation::SetSkin(int index) {
    if (index < 0 || index >= SkinCount()) FailLacking(*rig_, "skin", std::to_string(index));
    skin_ = index;
    UpdatePose(0);
}

void SkeletonAnimation::SetSkin(std::string_view name) {
    const int index = IndexNamed(GetRig().skins, name);
    if (index < 0) FailLacking(*rig_, "skin", name);
    SetSkin(index);
}

void SkeletonAnimation::Flash() {
    if (flashLeft_ <= 0) flashLeft_ = kFlashTime + kFlashRest;
}

Affine SkeletonAnimation::SheetToInterface() const {
    return Affine::From({}, 0, {flipX_ ? -1.0f : 1.0f, 1}) * rig_->toInterface;
}

Affine SkeletonAnimation::SheetToWorld() const {
    return Object().LocalToWorld() * kArtToWorld * SheetToInterface();
}

const Sprite* SkeletonAnimation::PictureIn(int slot) const {
    if (pose_->Value(slot, Rig::kShown) <= 0 || pose_->Value(slot, Rig::kAlpha) <= 0) return nullptr;
    return rig_->skins[skin_].pictures[static_cast<std::size_t>(pose_->Value(slot, Rig::kPicture))];
}

// Sprites are baked in interface units, so they are first scaled back to the sheet's.
Affine SkeletonAnimation::PlacementOf(int slot) const {
    const Rig::Slot& setup = rig_->slots[slot];
    return pose_->BonePlacement(setup.bone) * setup.placement * Affine::From({}, 0, {rig_->drawnAt, rig_->drawnAt});
}

// The body in white, once toward each corner. What an animation only shows for a moment, such as a flash, gets none.
void SkeletonAnimation::DrawOutline(Renderer& renderer, const Affine& sheetToTarget) const {
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const Affine moved = sheetToTarget * Affine::From(corner * kOutlineWidth, 0, {1, 1});
        for (int slot = 0; slot < std::ssize(rig_->slots); ++slot) {
            const Sprite* picture = PictureIn(slot);
            if (!picture || rig_->slots[slot].hidden) continue;
            const Color white = Color{}.WithAlpha(pose_->Value(slot, Rig::kAlpha) * tint_.a);
            renderer.DrawSprite(*picture, moved * PlacementOf(slot), {.tint = white, .flash = 1});
        }
    }
    // In one batch with a flashing body, this white would be drawn over it.
    renderer.Flush();
}

void SkeletonAnimation::DrawPose(Renderer& renderer, const Affine& placement, Color tint) const {
    if (!rig_) return;
    const Affine sheetToTarget = placement * SheetToInterface();
    float flash = Clamp01((flashLeft_ - kFlashRest) / kFlashTime);
    if (flash > 0) flash *= WorldBounds().Size().x > kLargeBody ? kLargeFlashStrength : kFlashStrength;
    if (outlined) DrawOutline(renderer, sheetToTarget);
    for (int slot = 0; slot < std::ssize(rig_->slots); ++slot) {
        const Sprite* picture = PictureIn(slot);
        if (!picture) continue;
        const Color color{pose_->Value(slot, Rig::kRed), pose_->Value(slot, Rig::kGreen),
                          pose_->Value(slot, Rig::kBlue), pose_->Value(slot, Rig::kAlpha)};
        const bool glows = rig_->slots[slot].additive;
        renderer.DrawSprite(*picture, sheetToTarget * PlacementOf(slot),
                            {color * tint_ * tint, glows ? 0 : flash, glows ? Blend::Additive : Blend::Alpha});
    }
}

Rect SkeletonAnimation::WorldBounds() const {
    return rig_ ? SheetToWorld().Bounds(bounds_) : kNowhere;
}

void SkeletonAnimation::Draw(Renderer& renderer) {
    DrawPose(renderer, Object().LocalToWorld() * kArtToWorld);
}

void SkeletonAnimation::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    SetRig(fields.Member("rig").Text());
    if (fields.Has("skin")) SetSkin(fields.Member("skin").Text());
    if (fields.Has("aimTarget")) aimTarget = fields.Get<SceneObject*>("aimTarget");
    fields.Read("flipX", flipX_);
    fields.Read("color", tint_);
    fields.Read("animation", onSwitchOn_.animation);
    fields.Read("loop", onSwitchOn_.loop);
    // Played once here, so that a wrong name shows when the template loads.
    SetAnimation(0, onSwitchOn_.animation, onSwitchOn_.loop);
}

void SkeletonAnimation::OnSwitchedOn() {
    Drawable::OnSwitchedOn();
    flashLeft_ = 0;
    justShown_ = true;
    if (!rig_) return;
    if (onSwitchOn_.animation) SetAnimation(0, onSwitchOn_.animation, onSwitchOn_.loop);
    UpdatePose(0);
}

// Out of view too, and whether or not anything is drawn: shots leave from bones, so the pose is part of the simulation.
void SkeletonAnimation::OnAnimate(float deltaTime) {
    if (!rig_) return;
    flashLeft_ = std::max(flashLeft_ - deltaTime, 0.0f);
    for (Track& track : tracks_) track.playhead.Advance(deltaTime * track.timeScale);
    UpdatePose(deltaTime);
    justShown_ = false;
    if (deltaTime <= 0) return;
    for (Track& track : tracks_) RaiseDue(track);
    if (tracksChanged_) UpdatePose(0);
}

void SkeletonAnimation::UpdatePose(float deltaTime) {
    // There is nothing to fade from in a pose that nobody has seen, such as a pooled enemy's last death.
    if (justShown_) pose_->EndFades();
    pose_->Reset();
    for (const Track& track : tracks_) {
        if (track.animation) pose_->Apply(*track.animation, track.playhead.Progress());
    }
    pose_->Fade(deltaTime);
    std::optional<Vec2> aimPoint;
    if (aimTarget) aimPoint = SheetToWorld().Inverse().Apply(aimTarget->Position());
    pose_->PlaceBones(rig_->skins[skin_], aimPoint);
    tracksChanged_ = false;

    bounds_ = {};
    for (int slot = 0; slot < std::ssize(rig_->slots); ++slot) {
        if (const Sprite* picture = PictureIn(slot)) {
            const Rect box = PlacementOf(slot).Bounds(picture->box);
            bounds_ = bounds_.Including(box.min).Including(box.max);
        }
    }
}

// A handler may replace the animation or switch the object off; either ends what is due.
void SkeletonAnimation::RaiseDue(Track& track) {
    while (track.animation && IsOn()) {
        const Playback entry = track.entry;
        switch (track.playhead.Next()) {
            case Playhead::Due::event: event.Raise(entry, track.playhead.Event()); break;
            case Playhead::Due::completion: complete.Raise(entry); break;
            case Playhead::Due::nothing: return;
        }
    }
}

}  // namespace zentrix

#include "engine/animation/pose.h"

namespace zentrix {

Pose::Pose(const Rig& rig)
    : rig_(&rig),
      values_(rig.restPose),
      fades_(values_.size()),
      locals_(rig.bones.size()),
      placements_(rig.bones.size()) {}

void Pose::Apply(const Rig::Animation& animation, float progress) {
    for (const Rig::Channel& channel : animation.channels) {
        if (const std::optional<float> value = channel.curve.At(progress)) values_[channel.value] = *value;
    }
}

void Pose::BeginFade(const Rig::Animation& animation, float seconds) {
    for (const Rig::Channel& channel : animation.channels) {
        // Slots switch at once: a flash that has faded out would show again on its way back to full alpha.
        const bool ofSlot = channel.value >= rig_->FirstSlotValue() && channel.value != rig_->AimValue();
        if (!ofSlot) fades_[channel.value] = {values_[channel.value], seconds, seconds};
    }
}

void Pose::EndFades() {
    std::ranges::fill(fades_, Fading{});
}

void Pose::Fade(float deltaTime) {
    for (int i = 0; i < std::ssize(fades_); ++i) {
        Fading& fade = fades_[i];
        if (fade.left <= 0) continue;
        fade.left -= deltaTime;
        const float share = Eased(Ease::out, 1 - fade.left / fade.length);
        const bool isAngle = i < rig_->FirstSlotValue() && i % Rig::kBoneValues == Rig::kRotation;
        values_[i] = isAngle ? LerpAngle(fade.from, values_[i], share) : Lerp(fade.from, values_[i], share);
    }
}

void Pose::PlaceBones(const Rig::Skin& skin, std::optional<Vec2> aimPoint) {
    for (int i = 0; i < std::ssize(locals_); ++i) {
        const float* value = &values_[rig_->ValueOf(i, Rig::kX)];
        const Rig::Bone& bone = rig_->bones[i];
        locals_[i] = {skin.bonePositions[i] + Vec2{value[Rig::kX], value[Rig::kY]},
                      bone.rotation + value[Rig::kRotation],
                      Vec2{value[Rig::kScaleX], value[Rig::kScaleY]} * bone.scale};
    }
    PlaceFrom(0);
    if (const float weight = values_[rig_->AimValue()]; rig_->aim && aimPoint && weight > 0) AimAt(*aimPoint, weight);
    for (const Rig::Limb& limb : rig_->limbs) Reach(limb, values_[rig_->ValueOf(limb.upper, Rig::kReach)]);
}

// Parents come first, so everything that hangs on a bone has a higher index.
void Pose::PlaceFrom(int firstBone) {
    for (int i = firstBone; i < std::ssize(locals_); ++i) {
        const Affine local = Affine::From(locals_[i].position, locals_[i].rotation, locals_[i].scale);
        placements_[i] = i == 0 ? local : placements_[rig_->bones[i].parent] * local;
    }
}

// The turn of the aiming bone that lays the barrel's line through the point. That line passes beside the bone's pivot.
float Pose::TurnOnto(Vec2 point) const {
    const Rig::Aim& aim = *rig_->aim;
    const Affine& tip = placements_[aim.tip];
    const Vec2 pivot = placements_[aim.bone].origin;
    const Vec2 barrel = tip.xAxis.Normalized() * (aim.backward ? -1.0f : 1.0f);
    const Vec2 toTip = tip.origin - pivot;
    const Vec2 toPoint = point - pivot;
    // A point nearer than the muzzle is aimed at as if it lay at the muzzle's distance.
    const float distance = std::max({toPoint.Length(), toTip.Length(), 1.0f});
    const float beside = std::asin(std::clamp(Cross(barrel, toTip) / distance, -1.0f, 1.0f)) * kRadToDeg;
    return DeltaAngle(barrel.Degrees(), toPoint.Degrees() - beside);
}

void Pose::AimAt(Vec2 point, float weight) {
    const Rig::Aim& aim = *rig_->aim;
    const float wanted = TurnOnto(point);
    const float allowed = std::clamp(wanted, -aim.limit, aim.limit);
    // Beyond the limit the turn dies away, so that a marker which passes behind does not flick the arm from end to end.
    const float excess = std::abs(wanted - allowed);
    if (excess > 0) weight *= 1 - Eased(Ease::cubicIn, excess / (180 - aim.limit));

    const float barrelBefore = placements_[aim.tip].xAxis.Degrees();
    for (const auto& [bone, share] : aim.shares) locals_[bone].rotation += allowed * share * weight;
    PlaceFrom(0);
    const float turned = DeltaAngle(barrelBefore, placements_[aim.tip].xAxis.Degrees());
    const float whole = excess > 0 ? allowed : turned + TurnOnto(point);
    locals_[aim.bone].rotation += whole * weight - turned;
    PlaceFrom(aim.bone);
}

void Pose::Reach(const Rig::Limb& limb, float weight) {
    if (weight <= 0) return;
    Local& upper = locals_[limb.upper];
    Local& lower = locals_[limb.lower];
    const Affine toParent = placements_[rig_->bones[limb.upper].parent].Inverse();
    const Vec2 toTarget = toParent.Apply(placements_[limb.target].origin) - upper.position;
    const float a = (lower.position * upper.scale).Length();
    const float b = (limb.tip * lower.scale * upper.scale).Length();
    const float c = toTarget.Length();
    if (a * b * c < 1e-4f) return;

    const auto cornerBetween = [](float side, float other, float opposite) {
        const float cosine = (side * side + other * other - opposite * opposite) / (2 * side * other);
        return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kRadToDeg;
    };
    const float upperDirection = toTarget.Degrees() + limb.bend * cornerBetween(a, c, b);
    const float lowerDirection = toTarget.Degrees() - limb.bend * cornerBetween(b, c, a);
    const float upperRotation = upperDirection - lower.position.Degrees();
    upper.rotation = LerpAngle(upper.rotation, upperRotation, weight);
    lower.rotation = LerpAngle(lower.rotation, lowerDirection - limb.tip.Degrees() - upperRotation, weight);
    // A limb that is too short gives at its joint, where the parts overlap, rather than only at its end.
    if (c > a + b) lower.position *= 1 + weight * (c - a - b) / (2 * a);
    PlaceFrom(limb.upper);
}

}  // namespace zentrix

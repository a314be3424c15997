/*
 * Shows health as the x scale of a fill with a slower trail behind it; Reset leaves both full but
 * transparent until Show.
 */
#include "battle/display/line_blood.h"

#include "engine/core/fields.h"
#include "engine/graphics/sprite_renderer.h"

namespace zentrix {
namespace {

constexpr float TIME_HIDE = 2;
constexpr float kDrainRate = 0.5f;

float& ShareOf(SpriteRenderer* bar) {
    return bar->Object().localScale.x;
}

}  // namespace

void LineBlood::ReadFields(Fields& fields) {
    fields.Require("lineSprite", lineSprite_);
    fields.Require("lineFx", lineFx_);
}

void LineBlood::Reset() {
    ShareOf(lineSprite_[1]) = ShareOf(lineFx_) = 1;
    SetAlpha(0, 0);
    countdown_ = 0;
    SetActive(true);
}

void LineBlood::Show(float hpCurrent, float HP, bool isAutoHide) {
    isAutoHide_ = isAutoHide;
    SetAlpha(1, 1);
    // The trail takes over the fill's old share: on a drop from 80 to 50 of 100 it starts at 0.8
    // and drains to 0.5 in 0.6 seconds.
    ShareOf(lineFx_) = std::exchange(ShareOf(lineSprite_[1]), Clamp01(hpCurrent / HP));
    countdown_ = TIME_HIDE;
}

void LineBlood::OnAfterFrame(float deltaTime) {
    if (countdown_ <= 0 || !isAutoHide_) return;
    countdown_ = std::max(countdown_ - deltaTime, 0.0f);
    // With 2 seconds left the bar is at 0.67 and the trail at 0.33, and both reach 0 together.
    SetAlpha(countdown_ / 3, countdown_ / 6);
    ShareOf(lineFx_) = MoveTowards(ShareOf(lineFx_), ShareOf(lineSprite_[1]), kDrainRate * deltaTime);
}

void LineBlood::SetAlpha(float bar, float trail) {
    for (SpriteRenderer* sprite : lineSprite_) sprite->color.a = bar;
    lineFx_->color.a = trail;
}

}  // namespace zentrix

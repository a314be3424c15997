/*
 * Styles a damage number, picks its path and hides it when the animation raises an event.
 */
#include "battle/display/number_damage_text_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/graphics/world_text.h"

namespace zentrix {
namespace {

constexpr int kPathCount = 8;
constexpr float kUnitsPerFontSize = 14;
// This comes to 28, and the critical size below to 70.
constexpr float kPlainSize = 2 * kUnitsPerFontSize;
constexpr float kCritSize = 5 * kUnitsPerFontSize;

}  // namespace

void NumberDamageTextController::ReadFields(Fields& fields) {
    fields.Require("tmp", tmp);
    fields.Require("anim", anim_);
    fields.Read("color", color_);
}

void NumberDamageTextController::OnCreate() {
    // The handler does not look at which event came, so the first one in a clip ends the display.
    anim_->event.Connect(*this, [this](const AnimationEvent&) { DisableMe(); });
}

void NumberDamageTextController::Display(std::string_view text, bool crit) {
    tmp->size = crit ? kCritSize : kPlainSize;
    tmp->color = crit ? color_ : Color{1, 0, 0};
    tmp->SetText(text);
}

void NumberDamageTextController::SetAnim() {
    anim_->SetInteger("number", Random::Cosmetic().Index(kPathCount));
}

}  // namespace zentrix

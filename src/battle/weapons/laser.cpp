/*
 * Lays out the W7 beam between two points and runs its hum and hit box. Show can be repeated to
 * move the beam, Pulse renews the hits, and Hide stops it all. Show leaves the hit box's switch
 * alone, so after Hide the box stays off until the next Pulse.
 */
#include "battle/weapons/laser.h"

#include "battle/sound/sound_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"

namespace zentrix {
namespace {

constexpr float kThickness = 0.1f;

}  // namespace

void Laser::ReadFields(Fields& fields) {
    fields.Require("laserRender", laserRender_);
    fields.Require("boxLaser", boxLaser_);
    fields.Require("effectendW7", effectendW7_);
    fields.Require("auW7", auW7_);
}

void Laser::OnCreate() {
    FollowSoundSwitch(*auW7_);
}

// The object stands at the muzzle and points along the beam, so that its parts only need the length.
void Laser::Show(Vec2 start, Vec2 end) {
    const float length = Distance(start, end);
    SetPosition(start);
    Object().SetRotation((end - start).Degrees());
    laserRender_->points = {{0, 0}, {length, 0}};
    addColliderToLine(length);
    effectendW7_->localPosition = {length, 0};
    SetActive(true);
    PlaySoundW7(true);
}

void Laser::addColliderToLine(float lineLength) {
    // The box is centred half way along: length 6 gives a size of (6, 0.1) around (3, 0).
    boxLaser_->SetBox({lineLength, kThickness}, {lineLength / 2, 0});
}

void Laser::PlaySoundW7(bool play) {
    // Acts only on a change, so a repeated Show doesn't start a running hum again.
    if (play != auW7_->IsPlaying()) play ? auW7_->Play() : auW7_->Stop();
}

void Laser::Pulse() {
    // Off and on again, so that bodies already inside the box count as new contacts.
    boxLaser_->SetActive(false);
    boxLaser_->SetActive(true);
}

void Laser::Hide() {
    PlaySoundW7(false);
    boxLaser_->SetActive(false);
    SetActive(false);
}

}  // namespace zentrix

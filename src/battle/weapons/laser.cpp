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
    boxLaser_->SetBox({length, kThickness}, {length / 2, 0});
    effectendW7_->localPosition = {length, 0};
    SetActive(true);
    if (!auW7_->IsPlaying()) auW7_->Play();
}

void Laser::Pulse() {
    boxLaser_->SetActive(false);
    boxLaser_->SetActive(true);
}

void Laser::Hide() {
    boxLaser_->SetActive(false);
    SetActive(false);
}

}  // namespace zentrix

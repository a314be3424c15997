/*
 * Moves shots by pushes and ends them by time, and spreads a shell's pellets. Switching a bullet
 * on sets its lifetime and launches it, either straight ahead or through the rocket's staged
 * flight. OnFrame then counts the lifetime down and switches it off.
 */
#include "battle/weapons/bullet.h"

#include "battle/hero/player_controller.h"
#include "engine/core/fields.h"
#include "engine/physics/rigidbody.h"

namespace zentrix {
namespace {

constexpr float kSupportShotLife = 1;
constexpr float kSupportShotPush = 0.065f;

}  // namespace

static auto EnumNames(Bullet::TYPE) {
    return std::array<std::string_view, 2>{"NORMAL", "TARGET"};
}

void Bullet::ReadFields(Fields& fields) {
    rid_ = Object().Get<Rigidbody>();
    fields.Read("type", type_);
    fields.Read("uav", uav_);
}

void Bullet::OnSwitchedOn() {
    const PlayerController* hero = PlayerController::instance;
    if (!hero) return;
    // The range acts as a time: a range of 10 gives 1 s, which for a rocket includes both waits.
    existtime_ = uav_ ? kSupportShotLife : hero->attackRange / 10;
    const float speed = uav_ ? kSupportShotPush : hero->bulletSpeed / 100;
    if (type_ == TYPE::TARGET) {
        StartTask(FlyAsRocket(speed));
    } else {
        Push(Object().Right() * speed);
    }
}

// Drops out of the tube, turns once, and lights up in two stages.
Task Bullet::FlyAsRocket(float speed) {
    // With speed 0.09 the pushes are 0.009 down, then 0.03, then 0.09. dir is read only after the
    // first wait, so it may be set once the shot is already on.
    Push({0, -speed / 10});
    co_await WaitSeconds(0.3f);
    Object().SetRotation((dir - Position()).Degrees());
    Push(Object().Right() * speed / 3);
    co_await WaitSeconds(0.5f);
    Push(Object().Right() * speed);
}

void Bullet::Push(Vec2 force) {
    // Clears the old velocity, so that a push replaces the motion instead of adding to it.
    rid_->SetVelocity({});
    rid_->AddForce(force);
}

void Bullet::OnFrame(float deltaTime) {
    if ((existtime_ -= deltaTime) <= 0) SetActive(false);
}

void PelletSpread::ReadFields(Fields& fields) {
    fields.Require("speed", speed_);
}

void PelletSpread::OnSwitchedOn() {
    for (const auto& pellet : Object().Children()) pellet->localPosition = {};
}

// At 0 degrees a pellet keeps its place in the shell; at 60 it drifts by (0.5, 0.87) - (1, 0) =
// (-0.5, 0.87) times speed_ per second.
void PelletSpread::OnFixedStep(float deltaTime) {
    for (const auto& pellet : Object().Children()) {
        // The shell carries them forward; the outer ones fall back a little.
        pellet->localPosition += (Vec2::FromDegrees(pellet->localRotation) - Vec2{1, 0}) * speed_ * deltaTime;
    }
}

}  // namespace zentrix

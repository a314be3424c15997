/*
 * Turns the hero's touch into a reward and takes the pickup off the field. Switching an item on
 * enters it in the game controller's itemDrops and switching it off takes it out again, if there
 * is a controller. Contact leads to the virtual Hit, where the gun, the health kit and the coin
 * first switch off through ItemBase::Hit and then pay. Dropped items add a flight: they rest for a
 * while, take off by timer, and are then steered to the hero by CalculateDisable.
 */
#include "battle/pickups/items.h"

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/layers.h"
#include "battle/sound/sound_controller.h"
#include "data/data_param.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr float kRestTime = 2.5f;
constexpr float kFlightSpeed = 15;
constexpr float kSmallestScale = 0.1f;

}  // namespace

void ItemBase::ReadFields(Fields& fields) {
    rid_ = Object().Get<Rigidbody>();
    fields.Require("render", render);
}

void ItemBase::OnSwitchedOn() {
    if (GameController::instance) GameController::instance->itemDrops.push_back(this);
    // An earlier life may have ended in flight, where TakeOff had set gravity to 0.
    rid_->gravityScale = 1;
}

void ItemBase::OnSwitchedOff() {
    if (GameController::instance) std::erase(GameController::instance->itemDrops, this);
}

void ItemBase::OnContact(Collider& other) {
    if (other.Object().layer == Layer::Hero) Hit();
}

void ItemBase::Hit() {
    SetActive(false);
}

void ItemBase::CalculateDisable(float) {
    if (Position().x < CameraController::instance->LeftBoundary()) SetActive(false);
}

void ItemGun::OnSwitchedOn() {
    ItemBase::OnSwitchedOn();
    // The picture is chosen here, so index has to be set before the item is switched on.
    if (GameController::instance) render->sprite = GameController::instance->gunSprite.at(index);
}

void ItemGun::Hit() {
    ItemBase::Hit();
    PlayerController::instance->SetGun(index);
    PlaySound(soundGame::soundChangeGun);
}

void ItemHealth::Hit() {
    ItemBase::Hit();
    PlayerController& hero = *PlayerController::instance;
    // With a maximum of 200, numberTemp 20 and a bonus of 5, this heals 200 / 100 * 25 = 50.
    hero.AddHealth(hero.maxHealth / 100 * (numberTemp + hero.healthRateBonus));
    PlaySound(soundGame::soundEatHP);
}

void ItemItemDrop::ReadFields(Fields& fields) {
    ItemBase::ReadFields(fields);
    fields.Require("foot", foot_);
    fields.Require("scale", scale_);
}

void ItemItemDrop::OnSwitchedOn() {
    ItemBase::OnSwitchedOn();
    render->Object().localScale = {scale_, scale_};
    foot_->SetActive(true);
    isactive_ = false;
    rid_->SetVelocity({Random::Real(-2.5f, 2.5f), 3});
    StartTask(WaitThenTakeOff());
}

Task ItemItemDrop::WaitThenTakeOff() {
    co_await WaitSeconds(kRestTime);
    TakeOff();
}

void ItemItemDrop::TakeOff() {
    isactive_ = true;
    // One that fell down a pit would otherwise sink faster than it flies.
    rid_->SetVelocity({});
    // With gravity left on, the item would gather downward speed while CalculateDisable moves it
    // toward the hero.
    rid_->gravityScale = 0;
    foot_->SetActive(false);
}

void ItemItemDrop::OnContact(Collider& other) {
    if (kGroundLayers.Has(other.Object().layer)) rid_->SetVelocity({});
    ItemBase::OnContact(other);
}

void ItemItemDrop::CalculateDisable(float deltaTime) {
    // The base version is not called, so a resting drop stays even when the view has left it
    // behind.
    if (!isactive_) return;
    const Vec2 hero = PlayerController::instance->Position();
    SetPosition(MoveTowards(Position(), hero, kFlightSpeed * deltaTime));
    // It shrinks over the last stretch: with scale_ 1 it is full size from 2 units away, 0.5 at 1
    // unit, and never below 0.1. scale_ must be at least kSmallestScale, because std::clamp needs
    // its bounds in order.
    const float scale = std::clamp(Distance(Position(), hero) / 2, kSmallestScale, scale_);
    render->Object().localScale = {scale, scale};
}

void ItemCoin::TakeOff() {
    ItemItemDrop::TakeOff();
    ParticleSystem& pull = *PlayerController::instance->effecthutcoin;
    // When several coins take off close together, the effect already running is not started again.
    if (!pull.IsPlaying()) pull.Play();
}

void ItemCoin::Hit() {
    ItemBase::Hit();
    DataParam::AddCoin(1);
    PlaySound(soundGame::soundEatCoin);
}

}  // namespace zentrix

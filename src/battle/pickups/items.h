#pragma once

#include "engine/core/component.h"

namespace zentrix {

class Rigidbody;
class SpriteRenderer;

// Something that a fallen enemy leaves for the hero or the companion to touch.
class ItemBase : public Component {
public:
    int index = 0;         // of a weapon: which gun
    float numberTemp = 0;  // of a health kit: per cent of the hero's maximum
    SpriteRenderer* render = nullptr;

    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnContact(Collider& other) override;

    void AddNumberTemp(float temp) { numberTemp = temp; }

    virtual void Hit();
    // The item's step of the battle's frame. Unless it flies to the hero, it is lost once the view has left it behind.
    virtual void CalculateDisable(float deltaTime);

protected:
    Rigidbody* rid_ = nullptr;
};

class ItemGun : public ItemBase {
public:
    void OnSwitchedOn() override;
    void Hit() override;
};

class ItemHealth : public ItemBase {
public:
    void Hit() override;
};

// Pops out, lands, and after a while flies to the hero. By itself it only shows a reward that the win will pay.
class ItemItemDrop : public ItemBase {
public:
    void ReadFields(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnContact(Collider& other) override;
    void CalculateDisable(float deltaTime) override;

protected:
    virtual void TakeOff();

private:
    Task WaitThenTakeOff();

    SceneObject* foot_ = nullptr;
    float scale_ = 1;
    bool isactive_ = false;
};

class ItemCoin : public ItemItemDrop {
public:
    void Hit() override;

private:
    void TakeOff() override;
};

}  // namespace zentrix

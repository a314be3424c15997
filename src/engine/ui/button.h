#pragma once

#include "engine/core/signal.h"
#include "engine/ui/element.h"

namespace zentrix {

// Makes its object pressable. Everything on and below the object sinks while it is held.
class Button : public UiElement {
public:
    // What a button is tinted with while it cannot do its work.
    static constexpr Color kGreyed{0.5f, 0.5f, 0.5f, 1};

    Signal<> onClick;
    bool interactable = true;   // When false it is greyed and only blocks.
    bool clickOnPress = false;  // For the battle's controls, which cannot wait for the release.
    bool reacts = true;         // False for a backdrop that closes its panel.
    Color tint;                 // Of everything on and below the object.

    bool IsHeld() const { return held_ && interactable; }

    void OnSwitchedOff() override;
    void OnFrame(float deltaTime) override;
    void Affect(UiState& state) const override;
    std::optional<Rect> PointerArea(const UiState& state) const override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerUp(bool completed) override;

protected:
    virtual void Click() { onClick.Raise(); }

private:
    bool held_ = false;
    float depth_ = 0;
};

// A switch that shows one of two looks.
class Toggle : public Button {
public:
    Signal<bool> onValueChanged;
    SceneObject* lookOn = nullptr;
    SceneObject* lookOff = nullptr;

    bool Value() const { return value_; }
    // Raises onValueChanged if it differs.
    void SetValue(bool value);

    void Arrange() override;

private:
    void Click() override { SetValue(!value_); }

    bool value_ = false;
};

}  // namespace zentrix

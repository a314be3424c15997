#pragma once

#include "engine/core/component.h"

namespace zentrix {

// Receivers of the events that the Animator on their own object raises.

// Hides its object when the animation says "EventEnd".
class PlaysOnce : public Component {
public:
    void OnCreate() override;
    void EventEnd() { SetActive(false); }
};

class LowHealthPanel : public PlaysOnce {};

// The ring that spreads from a pressed button.
class EffectBtn : public PlaysOnce {
public:
    void EventClick() { SetActive(true); }
};

// The victory panel's stars, and the offer to wear a new item that follows them.
class GameOverPanel : public Component {
public:
    void OnCreate() override;

    void EventDisplayStar(int i);
    void ShowAds();
    void Equip();
    void Exit();
};

}  // namespace zentrix

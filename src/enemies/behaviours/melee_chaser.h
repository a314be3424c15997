#pragma once

#include "enemies/base/enemy_base.h"

namespace zentrix {

// Runs at the hero until something is in front of it, and strikes if that is the hero.
class MeleeChaser : public EnemyBase {
protected:
    struct Style {
        bool idlesOnStop = true;     // else its legs keep going on the spot
        bool turnsWhenNear = false;  // keeps facing a hero who is within reach
        bool strikes = true;         // else it only stands in front of the hero
        EnemyState afterFall = EnemyState::run;
    };

    MeleeChaser(EnemyType type, soundGame deathSound, Style style) : EnemyBase(type, deathSound), style_(style) {}

    void Act(float deltaTime) override;
    void OnEvent(const Playback& entry, const AnimationEvent& event) override;
    void OnComplete(const Playback& entry) override;

    // The step of the attack state: the first attack, at its pace.
    virtual void Strike();
    // The hit box that an animation swings, or null.
    virtual Collider* BoxOf(AnimationRef animation) const { return animation == aec.attack1 ? boxAttack1 : nullptr; }

private:
    Collider* Ahead() const;
    void Wait();
    void Chase();
    void Stop();

    Style style_;
};

}  // namespace zentrix

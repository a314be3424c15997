#pragma once

#include "engine/core/component.h"

namespace zentrix {

// A pool that slows the hero. A poisoned one slows more, lowers the jump and eats at the health.
class ArenaSlowEnemy4 : public Component {
public:
    bool damage = false;

    void ReadFields(Fields& fields) override;
    void OnContactStay(Collider& other) override;
    void OnContactEnd(Collider& other) override;
    void OnSwitchedOff() override;

private:
    float timedamage_ = 0;
};

}  // namespace zentrix

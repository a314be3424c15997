#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace zentrix {

class LineRenderer;
class SpriteRenderer;

// Creeps across the map from the left and hurts the hero who lingers in it. It rests for a while at each checkpoint.
// Its object stands at the front, and the tinted area stretches back from there.
class RedZone : public Component {
public:
    bool activeRedZone = false;

    void ReadFields(Fields& fields) override;
    void OnContactStay(Collider& other) override;

    // Takes its place at the view's left wall, still switched off.
    void Begin();
    float GetXLineRedZone() const { return Position().x; }
    void ActiveRedZone();
    void DisableRedZone();
    void SetPosRedZone(float deltaTime);

private:
    SpriteRenderer* redzone_ = nullptr;
    LineRenderer* lineredzone_ = nullptr;
    float damageRedZone_ = 0;
    float maxTimeResetRedZone_ = 0, timeResetActiveRedZone_ = 0;
    float maxTimeTakeDamageRedZone_ = 0, timeTakeDamgeRedZone_ = 0;
};

}  // namespace zentrix

#pragma once

#include "engine/core/component.h"

namespace zentrix {

// An obstacle that the hero's side can shoot apart.
class Barrier : public Component {
public:
    enum class TYPE { smoke, wood, explo, explopoision };

    bool cannotDestroy = false;
    bool dongrom = false;  // breaks at a touch
    float health = 1;
    TYPE types = TYPE::wood;

    void ReadFields(Fields& fields) override;
    void OnContact(Collider& other) override;

    void TakeDamage(float damage);

private:
    void Break();
};

}  // namespace zentrix

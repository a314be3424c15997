#include "engine/physics/rigidbody.h"

#include "engine/core/fields.h"
#include "engine/physics/physics.h"
#include "engine/physics/solver.h"

namespace zentrix {

void Rigidbody::ReadFields(Fields& fields) {
    fields.Read("gravityScale", gravityScale);
    fields.Read("mass", mass);
    fields.Read("drag", drag);
    if (mass <= 0) fields.Fail("mass must be above 0");
}

void Rigidbody::OnCreate() {
    // Colliders that were switched on before this body was added have not seen it.
    for (Collider* collider : Object().GetAllBelow<Collider>()) collider->FindBody();
}

void Rigidbody::OnSwitchedOn() {
    Physics::Get().solver_->Add(*this);
}

void Rigidbody::OnSwitchedOff() {
    velocity_ = force_ = motion_ = {};
    if (Physics* physics = Physics::Find()) physics->solver_->Remove(*this);
}

}  // namespace zentrix

/*
 * Switches its object off after a delay that starts anew at each switch-on, then spawns a
 * follow-up effect or marks the win as pending if its fields ask for it.
 */
#include "battle/display/disable_object.h"

#include "battle/game_controller.h"
#include "battle/pools/pools.h"
#include "engine/core/fields.h"

namespace zentrix {

static auto EnumNames(DisableObject::TypeExplo) {
    return std::array<std::string_view, 2>{"normal", "exploE2"};
}

void DisableObject::ReadFields(Fields& fields) {
    fields.Read("time", time);
    fields.Read("isExploOffboss", isExploOffboss);
    fields.Read("typeExplo", typeExplo);
}

Task DisableObject::DisableLater() {
    co_await WaitSeconds(time);
    SetActive(false);
    if (typeExplo == TypeExplo::exploE2) Pools().explobulletenemy2Pooler->Spawn(Position());
    // The win itself waits in Play until no enemy holds the camera.
    if (isExploOffboss && GameController::instance) GameController::instance->MarkWinPending();
}

}  // namespace zentrix

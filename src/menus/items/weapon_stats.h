#pragma once

#include "widgets/widgets.h"

namespace zentrix {

// A weapon's six stats in two columns.
struct WeaponStats {
    Text* txtDamage = nullptr;
    Text* txtFireRate = nullptr;
    Text* txtCritRate = nullptr;
    Text* txtCritDmg = nullptr;
    Text* txtRange = nullptr;
    Text* txtMagazine = nullptr;
};
WeaponStats AddWeaponStats(SceneObject& parent, Box box);

}  // namespace zentrix

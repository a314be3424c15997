#pragma once

#include "widgets/widgets.h"

namespace zentrix {

// One line of a stat sheet: an icon of assets/art/menu/icons.svg, a name, and the value, which is returned.
Text& AddStatRow(SceneObject& parent, Box box, std::string_view icon, std::string_view name);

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

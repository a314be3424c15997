/*
 * Lays out a weapon's stats as a grid of two columns and three rows, and hands back the value
 * texts for the caller to fill.
 */
#include "menus/items/weapon_stats.h"

namespace zentrix {

WeaponStats AddWeaponStats(SceneObject& parent, Box box) {
    const Vec2 gap{8, 6};
    const Vec2 cell = Vec2{box.w / 2, box.h / 3} - gap;
    SceneObject& grid = AddGrid(parent, "WeaponStats", {box.x, box.y}, cell, gap, 2).Object();
    const auto row = [&](const char* icon, const char* name) {
        return AddStatRow(grid, {0, 0, cell.x, cell.y}, std::string("menu/icons/") + icon, name).value;
    };
    // Braced values are evaluated from left to right, so this order sets both the place in the
    // grid and the field of WeaponStats.
    return {row("stat_damage", "伤害"),          row("stat_fire_rate", "射击间隔"), row("stat_crit_rate", "暴击率"),
            row("stat_crit_damage", "暴击伤害"), row("stat_range", "射程"),         row("stat_magazine", "弹匣")};
}

}  // namespace zentrix

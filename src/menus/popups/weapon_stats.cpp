/*
 * Lays out a weapon's stat lines and hands back their value texts for the caller to fill.
 */
#include "menus/popups/weapon_stats.h"

namespace zentrix {

Text& AddStatRow(SceneObject& parent, Box box, std::string_view icon, std::string_view name) {
    constexpr float kNameWidth = 80;
    SceneObject& row = AddImage(parent, "Stat", box, "well").Object();
    const float left = -box.w / 2;
    AddIcon(row, "Icon", {left + 26, 0, 32, 32}, "menu/icons/" + std::string(icon));
    AddText(row, "Name", {left + 48 + kNameWidth / 2, 0, kNameWidth, 28}, name, 22, palette::kMist, Align::Left);
    // 62 is the 48 before the name plus a right margin of 14. In a box 300 wide the name covers
    // -102 to -22 and the value -22 to 136, so they meet without overlap.
    const float width = box.w - 62 - kNameWidth;
    return AddLabel(row, "Value", {box.w / 2 - 14 - width / 2, 0, width, 32}, "", 24, Align::Right);
}

WeaponStats AddWeaponStats(SceneObject& parent, Box box) {
    const Vec2 gap{8, 6};
    const Vec2 cell = Vec2{box.w / 2, box.h / 3} - gap;
    SceneObject& grid = AddGrid(parent, "WeaponStats", {box.x, box.y}, cell, gap, 2).Object();
    const auto row = [&](const char* icon, const char* name) {
        return &AddStatRow(grid, {0, 0, cell.x, cell.y}, icon, name);
    };
    // Braces evaluate from left to right, so the order of these calls fixes both the place in the
    // grid and the field of WeaponStats.
    return {row("stat_damage", "伤害"),          row("stat_fire_rate", "射击间隔"), row("stat_crit_rate", "暴击率"),
            row("stat_crit_damage", "暴击伤害"), row("stat_range", "射程"),         row("stat_magazine", "弹匣")};
}

}  // namespace zentrix

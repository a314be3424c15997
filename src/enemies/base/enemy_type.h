#pragma once

namespace zentrix {

// The classes of enemy, in the order of the enemy table's groups (assets/JsonData/enemy_types.json).
// clang-format off
enum class EnemyType {
    enemy0, enemy1, enemy2, enemy3, enemy4, enemy5, enemy6, enemyv1, enemyv2, enemyv3, miniboss1, boss1,
    enemyen0, enemyn1, enemyn2, enemyn3, enemyn4, enemyvn2, miniboss2, boss2,
    em1, em2, em3, em4, em5, em6, miniboss3, boss3,
};
// clang-format on

inline constexpr int kEnemyTypeCount = static_cast<int>(EnemyType::boss3) + 1;

}  // namespace zentrix

/*
 * Keeps one list of enemies for each type and steps those that belong to the current chapter. An
 * enemy enters its list through Join and goes out through Leave, and OnUpdate walks the lists in
 * the order that TypesOfChapter gives.
 */
#include "enemies/base/enemy_manager.h"

#include "data/data_param.h"
#include "enemies/base/enemy_base.h"

namespace zentrix {

// The arrays are static because the returned span only points at them. A chapter outside 0 to 2
// gets an empty span, so nothing is stepped.
std::span<const EnemyType> EnemyManager::TypesOfChapter(int chapter) {
    using enum EnemyType;
    static constexpr std::array kForest{enemy0, enemy1,  enemy2,  enemy3,  enemy4,    enemy5,
                                        enemy6, enemyv1, enemyv2, enemyv3, miniboss1, boss1};
    static constexpr std::array kLab{enemyen0, enemyn1, enemyn2, enemyn3, enemyn4, enemyvn2, miniboss2, boss2};
    static constexpr std::array kDesert{em1,     em2,     em3,     em4,      em5,      em6,     boss3,    enemyv3,
                                        enemyn1, enemyn2, enemyn4, enemyen0, enemyvn2, enemyn3, miniboss3};
    switch (chapter) {
        case 0: return kForest;
        case 1: return kLab;
        case 2: return kDesert;
        default: return {};
    }
}

void EnemyManager::OnUpdate(float deltaTime) {
    passing.Raise();
    for (const EnemyType type : TypesOfChapter(DataParam::indexStage)) {
        // Read before the step, in which the last such machine may leave its list.
        const bool present = !ListOf(type).empty();
        StepList(type, deltaTime);
        // Drones fly twice as fast while the machine that summons them is about.
        if (type == EnemyType::miniboss3 && present) StepList(EnemyType::enemyen0, deltaTime);
    }
    passed.Raise();
}

void EnemyManager::StepList(EnemyType type, float deltaTime) {
    const std::vector<EnemyBase*>& list = ListOf(type);
    // Counts by index and asks for the size each time, because an enemy's step may add to or
    // remove from this list, which would invalidate iterators.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->OnUpdate(deltaTime);
}

void EnemyManager::Join(EnemyBase& enemy) {
    auto& list = lists_[static_cast<std::size_t>(enemy.Type())];
    if (std::ranges::find(list, &enemy) == list.end()) list.push_back(&enemy);
}

void EnemyManager::Leave(EnemyBase& enemy) {
    std::erase(lists_[static_cast<std::size_t>(enemy.Type())], &enemy);
}

}  // namespace zentrix

#pragma once

#include <array>
#include <span>
#include <vector>

#include "enemies/base/enemy_type.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace zentrix {

class EnemyBase;

// Steps the enemies of the current chapter, class by class. They join and leave by themselves.
class EnemyManager : public Component {
public:
    static inline Handle<EnemyManager> instance;

    // The classes that fight in a chapter, in the order in which they are stepped. Any other never wakes there.
    static std::span<const EnemyType> TypesOfChapter(int chapter);

    void OnCreate() override { instance = this; }
    void OnUpdate(float deltaTime);

    void Join(EnemyBase& enemy);
    void Leave(EnemyBase& enemy);
    // Asleep, awake or dying: all from their initialisation until they are switched off.
    const std::vector<EnemyBase*>& ListOf(EnemyType type) const { return lists_[static_cast<std::size_t>(type)]; }

    // Around each pass, for a benchmark to measure it.
    Signal<> passing, passed;

private:
    void StepList(EnemyType type, float deltaTime);

    std::array<std::vector<EnemyBase*>, kEnemyTypeCount> lists_;
};

}  // namespace zentrix

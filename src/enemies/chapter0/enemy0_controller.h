#pragma once

#include "enemies/base/enemy_base.h"

namespace zentrix {

class Path;

// A flying mine: follows one of the map's paths and blows up on whoever is in its way.
class Enemy0Controller : public EnemyBase {
public:
    int indexPath = 0;

    Enemy0Controller() : EnemyBase(EnemyType::enemy0, soundGame::sounde0die) {}

    void ReadFields(Fields& fields) override;
    void Init() override;
    void Active() override;
    void OnContact(Collider& other) override;

private:
    void Act(float deltaTime) override;

    const Path* myPath_ = nullptr;
    float distanceTravelled_ = 0;
};

}  // namespace zentrix

#pragma once

namespace zentrix {

class EnemyBase;

// The last dash of an enemy that dies burning: off to a random side for a while, then down.
class DeathRun {
public:
    void Begin(EnemyBase& enemy, float seconds, float speed);
    // Does nothing unless the enemy is dead and still running.
    void Step(EnemyBase& enemy, float deltaTime);

private:
    float timeLeft_ = 0;
    float speedMove_ = 0;
};

}  // namespace zentrix

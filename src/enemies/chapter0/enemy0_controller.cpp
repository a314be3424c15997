/*
 * Moves a mine along one map path by distance travelled. Init picks the path and resets the
 * distance, Act advances it, and contact sets off the explosion.
 */
#include "enemies/chapter0/enemy0_controller.h"

#include "battle/game_controller.h"
#include "battle/map/map_controller.h"
#include "engine/core/fields.h"
#include "engine/graphics/path.h"

namespace zentrix {

void Enemy0Controller::ReadFields(Fields& fields) {
    EnemyBase::ReadFields(fields);
    fields.Read("indexPath", indexPath);
}

void Enemy0Controller::Init() {
    // at() throws if the map has no path with this index.
    myPath_ = GameController::instance->currentMap->enemyPaths.at(indexPath);
    distanceTravelled_ = 0;
    EnemyBase::Init();
}

void Enemy0Controller::Active() {
    EnemyBase::Active();
    PlayAnim(0, aec.run, true);
    PlaySound(soundGame::sounde0move);
}

void Enemy0Controller::Act(float deltaTime) {
    CheckDirFollowPlayer(myPath_->EndPoint().x);
    distanceTravelled_ += speed * deltaTime;
    SetPosition(myPath_->PointAt(distanceTravelled_));
    // At the end of the path it is just switched off, without dying or exploding.
    if (distanceTravelled_ >= myPath_->Length()) SetActive(false);
}

void Enemy0Controller::OnContact(Collider& other) {
    EnemyBase::OnContact(other);
    // A sleeping mine is not drawn.
    if (isActive) ExPlo(other);
}

}  // namespace zentrix

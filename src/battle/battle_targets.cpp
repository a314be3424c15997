/*
 * Finds the nearest enemy that can be aimed at and raises the warning signs for those out of view.
 * Losing a target rechecks both sides, UpdateArrows shows a flagged sign after its delay, and the
 * resets clear flag and delay together.
 */
#include <algorithm>
#include <limits>

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hud/ui_panel.h"
#include "enemies/base/enemy_base.h"
#include "engine/core/scene_object.h"

namespace zentrix {

bool GameController::CanAimAt(const AutoTarget& target) {
    return target.incam && target.currentHealth > 0 && target.IsActiveSelf();
}

// Null when the list is empty or holds nothing that CanAimAt accepts. Of two at equal distance the
// earlier in the list wins.
AutoTarget* GameController::NearestTarget(Vec2 from) const {
    AutoTarget* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (AutoTarget* target : autoTarget) {
        const float distance = Distance(from, target->Origin());
        if (!CanAimAt(*target) || distance >= best) continue;
        best = distance;
        nearest = target;
    }
    return nearest;
}

void GameController::RemoveTarget(AutoTarget* enemy) {
    if (std::erase(autoTarget, enemy) == 0) return;
    CheckHaveArrowLeft();
    CheckHaveArrowRight();
}

void GameController::CheckHaveArrow(WarningArrow& arrow, float side) const {
    const CameraController* camera = CameraController::instance;
    if (arrow.activeWarningEnemy || !autoTarget.empty() || !camera || camera->setBoudariesLeft) return;
    // The sign of side picks the half: with -1, an enemy at 4 and the camera at 10 give (4 - 10) *
    // -1 = 6, so the enemy counts as on the left.
    arrow.activeWarningEnemy = std::ranges::any_of(enemyLockCam, [&](const EnemyBase* enemy) {
        return !enemy->IsDead() && enemy->isActive && !enemy->enemyAutoSpawn && !enemy->incam &&
               (enemy->Position().x - camera->Position().x) * side > 0;
    });
}

void GameController::UpdateArrows(float deltaTime) {
    const auto update = [deltaTime](WarningArrow& arrow, SceneObject& sign) {
        // The delay runs only while the flag is set and the sign is hidden, so it stops once the
        // sign shows.
        if (arrow.activeWarningEnemy && !sign.IsActiveSelf() && (arrow.timecheck -= deltaTime) <= 0)
            sign.SetActive(true);
    };
    update(leftArrow_, *uiPanel->leftwarning);
    update(rightArrow_, *uiPanel->rightwarning);
}

void GameController::ResetActiveLeft() {
    leftArrow_ = {};
    uiPanel->leftwarning->SetActive(false);
}

void GameController::ResetActiveRight() {
    rightArrow_ = {};
    uiPanel->rightwarning->SetActive(false);
}

}  // namespace zentrix

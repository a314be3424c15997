/*
 * Shared steps of the boss fights, as free functions that work on whichever boss they are given.
 * Engage opens a boss to damage, ShowDamage marks it at half health, and a death can run from
 * BlastBones to FinalBlast, which ends by paying out and switching the boss off.
 */
#include "enemies/bosses/boss_rules.h"

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/pools/object_pooler.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"

namespace zentrix {
namespace {

constexpr float kBlastInterval = 0.3f;

}  // namespace

bool IsWarningShown() {
    return GameController::instance->uiPanel->CheckWarning();
}

bool DismissWarning() {
    if (!IsWarningShown()) return false;
    GameController::instance->uiPanel->warning->SetActive(false);
    return true;
}

void Engage(EnemyBase& boss) {
    DismissWarning();
    boss.JoinTargets();
    boss.takeDamageBox->SetEnabled(true);
}

void ShowDamage(EnemyBase& boss, SceneObject& smoke) {
    // The smoke doubles as the mark that this is done. Of 100 health, 51 left changes nothing and
    // 50 wrecks it; later hits stop here because the smoke is on.
    if (boss.currentHealth > boss.health / 2 || smoke.IsActiveSelf()) return;
    boss.skeletonAnimation->SetSkin("wrecked");
    smoke.SetActive(true);
}

// The task keeps only a view of the bones, so the caller's array must live until the task ends.
Task BlastBones(const EnemyBase* boss, ObjectPooler* pool, std::span<const Bone> bones,
                std::optional<soundGame> sound) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (i > 0) co_await WaitSeconds(kBlastInterval);
        pool->Spawn(boss->skeletonAnimation->BonePosition(bones[i]));
        if (sound) PlaySound(*sound);
    }
}

void FinalBlast(EnemyBase& boss, ObjectPooler* pool, Vec2 offset) {
    PlaySound(soundGame::soundexploenemy);
    pool->Spawn(boss.Origin() + offset);
    CameraController::instance->Shake(ShakeType::ExplosionBossShake);
    PayAndLeave(boss);
}

void PayAndLeave(EnemyBase& boss) {
    GameController::instance->SpawnCoin(boss.isBoss ? kBossCoins : kMiniBossCoins, boss.Origin());
    boss.SetActive(false);
}

SceneObject& LeaveRemains(const EnemyBase& boss, std::string_view templateName) {
    SceneObject& remains = Templates::InstantiateOff(templateName, boss.Object().Parent());
    // Placed and mirrored while still off, so it never appears at the template's own position.
    remains.SetPosition(boss.Origin());
    if (boss.FlipX()) remains.localScale.x = -remains.localScale.x;
    remains.SetActive(true);
    return remains;
}

}  // namespace zentrix

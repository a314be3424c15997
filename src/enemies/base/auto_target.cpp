/*
 * Turns contacts with the hero's attacks into damage, labels and kill reports. The layer of the
 * touching object picks the route: shot, blast, grenade area or melee swing. Each route ends in
 * the subclass's TakeDamage, and those that report a kill read currentHealth after it, so
 * TakeDamage has to lower that field before it returns. The remaining helpers draw numbers and
 * sparks around the origin.
 */
#include "enemies/base/auto_target.h"

#include <cmath>
#include <string>

#include "battle/display/crit_wham_bang.h"
#include "battle/display/number_damage_text_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/layers.h"
#include "battle/mission_controller.h"
#include "battle/pools/pools.h"
#include "battle/sound/sound_controller.h"
#include "battle/weapons/chain_lightning.h"
#include "battle/weapons/impacts.h"
#include "data/data_controller.h"
#include "engine/core/random.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"

namespace zentrix {
namespace {

constexpr float kMeleeFactor = 3;
// Damage of 12 is shown as 120.
constexpr float kShownPerDamage = 10;
constexpr float kSparkSpread = 0.2f;
constexpr Color kMissGrey{0.5f, 0.5f, 0.5f, 1};

// Returns whether the label has just appeared: only then is it announced.
bool ShowLabel(BattleLabel which, Vec2 position) {
    CritWhamBang& label = *GameController::instance->listcirtwhambang[which];
    // Read before DisplayMe, as the result is about the state that the call finds.
    const bool wasHidden = !label.IsActiveSelf();
    label.DisplayMe(position);
    return wasHidden;
}

NumberDamageTextController& ShowNumber(Vec2 position, std::string_view text, bool crit) {
    auto& number = TypedPools().numberDamgageTextPooler->GetNumberDamageTextPooledObject();
    number.SetPosition(position);
    number.Display(text, crit);
    number.SetActive(true);
    number.SetAnim();
    return number;
}

}  // namespace

void AutoTarget::TakeHit(Collider& source) {
    SceneObject& object = source.Object();
    switch (object.layer) {
        case Layer::HeroShot: return TakeShot(object);
        case Layer::Blast: return TakeBlast(object);
        // Goes straight to TakeDamage, so a kill by the area itself is not reported as a grenade
        // kill.
        case Layer::GrenadeArea: return TakeDamage(BlastDamage(object));
        case Layer::Melee: return TakeSwing();
        default: return;
    }
}

void AutoTarget::TakeShot(SceneObject& shot) {
    const auto impact = SpendShot(shot);
    // An empty impact means that this contact deals nothing, so neither damage nor lightning
    // follows.
    if (!impact) return;
    const PlayerController& hero = *PlayerController::instance;
    // The roll is made only for a shot that may crit.
    const bool crit = impact->mayCrit && hero.RollCrit();
    TakeDamage(crit ? hero.WithCrit(impact->damage) : impact->damage, crit, false, shot.tag == Tag::explobulletW5);
    if (crit && ShowLabel(kCritLabel, Origin())) GameController::instance->PlayVoice(HeroVoice::critHit);
    if (shot.tag != Tag::bulletw6) return;
    ChainLightning& lightning = TypedPools().chainlightningPooler->GetChainLightningPooledObject();
    // The origin and position are set before the lightning is switched on, so that it starts from
    // this target.
    lightning.originPos = &Object();
    lightning.SetPosition(Origin());
    lightning.SetActive(true);
}

void AutoTarget::TakeBlast(const SceneObject& blast) {
    TakeDamage(BlastDamage(blast));
    // Kills by blasts with the plane's tag are left out of the grenade counts.
    if (currentHealth <= 0 && blast.tag != Tag::effectexploboomplane) OnGrenadeKill();
}

void AutoTarget::OnGrenadeKill() {
    // Only the sound depends on the label being new. Each kill still counts for the mission, the
    // achievement and the daily quest.
    if (ShowLabel(kGrenadeKillLabel, Origin())) PlaySound(soundGame::soundGrenadeKill);
    MissionController::Instance->DoMission(kMissionGrenadeKills, 1);
    DataController::instance->DoAchievement(kAchieveGrenadeKills, 1);
    DataController::instance->DoDailyQuest(kQuestGrenadeKills, 1);
}

void AutoTarget::TakeSwing() {
    // A swing deals three times the hero's bullet damage, so 4 becomes 12, and it never crits.
    TakeDamage(PlayerController::instance->damageBullet * kMeleeFactor);
    GameController::instance->PlayVoice(HeroVoice::meleeHit);
    if (currentHealth > 0) return;
    if (ShowLabel(kMeleeKillLabel, Origin())) PlaySound(soundGame::soundWham);
    MissionController::Instance->DoMission(kMissionMeleeKills, 1);
}

void AutoTarget::SpawnNumberDamageText(float damage, bool crit) const {
    // Halves go to the even neighbour.
    ShowNumber(Origin(), std::to_string(std::lrint(damage * kShownPerDamage)), crit);
}

void AutoTarget::SpawnNumberMissionText() const {
    ShowNumber(Origin(), "Miss", false).tmp->color = kMissGrey;
}

void AutoTarget::SpawnHitEffect() const {
    Pools().hitMachinePooler->Spawn(PointNearOrigin(kSparkSpread));
}

Vec2 AutoTarget::PointNearOrigin(float spread) const {
    // Each axis is rolled on its own, so the points fill a square and a corner lies farther off
    // than the spread.
    return Origin() + Vec2{Random::Cosmetic().Real(-spread, spread), Random::Cosmetic().Real(-spread, spread)};
}

}  // namespace zentrix

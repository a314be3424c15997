/*
 * Runs an obstacle from its template to its end. OnContact sorts what touches it by layer and
 * turns shots, blasts and, where allowed, the hero's touch into damage. TakeDamage shows a spark
 * and lowers the health, and at zero Break plays the effects for the obstacle's type and switches
 * the object off.
 */
#include "battle/map/barrier.h"

#include "battle/camera/camera_controller.h"
#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "battle/sound/sound_controller.h"
#include "battle/weapons/impacts.h"
#include "data/data_param.h"
#include "data/tables.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace zentrix {
namespace {

constexpr float kSparkJitter = 0.2f;
// Goes through TakeDamage like any hit, so a barrier with more health than this survives a touch,
// and cannotDestroy still holds.
constexpr float kTrampleDamage = 1000;

}  // namespace

// The names stand in the order of the enumerators: a new TYPE needs its name at the same position.
static auto EnumNames(Barrier::TYPE) {
    return std::array<std::string_view, 4>{"smoke", "wood", "explo", "explopoision"};
}

void Barrier::ReadFields(Fields& fields) {
    fields.Read("cannotDestroy", cannotDestroy);
    fields.Read("dongrom", dongrom);
    fields.Read("health", health);
    fields.Read("types", types);
    // The template lists one sprite for each chapter, and the chapter being played picks its own.
    Object().Get<SpriteRenderer>()->sprite =
        fields.Get<std::array<const Sprite*, kChapterCount>>("looks").at(DataParam::indexStage);
}

void Barrier::OnContact(Collider& other) {
    SceneObject& attacker = other.Object();
    if (attacker.layer == Layer::HeroShot) {
        // A shot for which SpendShot returns nothing does no damage.
        if (const auto impact = SpendShot(attacker)) TakeDamage(impact->damage);
    } else if (attacker.layer == Layer::Hero) {
        if (dongrom) TakeDamage(kTrampleDamage);
    } else if (attacker.layer == Layer::Blast || attacker.layer == Layer::GrenadeArea) {
        TakeDamage(BlastDamage(attacker));
    }
}

void Barrier::TakeDamage(float damage) {
    RandomStream& random = Random::Cosmetic();
    const Vec2 jitter{random.Real(-kSparkJitter, kSparkJitter), random.Real(-kSparkJitter, kSparkJitter)};
    Pools().hitMachinePooler->Spawn(Position() + jitter);
    // The spark above appears even on an indestructible barrier, but the test comes first here, so
    // its health is not touched. Health of exactly 0 breaks.
    if (!cannotDestroy && (health -= damage) <= 0) Break();
}

void Barrier::Break() {
    const ObjectPoolerManager& pools = Pools();
    // Indexed by TYPE, so the order must follow the enumerators: smoke takes explofuel2Pooler,
    // wood explowoodPooler, explo explofuel1Pooler.
    const std::array effects{pools.explofuel2Pooler, pools.explowoodPooler, pools.explofuel1Pooler,
                             pools.explopoisionPooler};
    effects[static_cast<int>(types)]->Spawn(Position());
    PlaySound(types == TYPE::explo ? soundGame::exploGrenade : soundGame::soundexploboxcantexplo);
    if (types == TYPE::explo) CameraController::instance->Shake(ShakeType::ExplosionShake);
    if (types == TYPE::explopoision) pools.poisionArenaPooler->Spawn(Position() - Vec2{0, 0.5f});
    SetActive(false);
}

}  // namespace zentrix

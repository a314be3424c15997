/*
 * Plays a battle frame by frame: Act notes the nearest target, rates the places to stand on every
 * twelfth frame, and turns the pilot's steering into key states before it attacks and heals. What
 * TrackTarget measures, such as time without effect and the stand-off, decides in ChoosePlace and
 * Attack how near to go and how to kill. Keys pass through Hold, which remembers what is down, so
 * ReleaseKeys can let go of exactly that. A newcomer policy bypasses all this and hands each call
 * to its own player.
 */
#include "playtest/bot/bot.h"

#include "battle/camera/camera_controller.h"
#include "battle/camera/red_zone.h"
#include "battle/game_controller.h"
#include "battle/hero/boss_wall.h"
#include "battle/hero/player_controller.h"
#include "battle/map/map_controller.h"
#include "battle/mission_controller.h"
#include "battle/pickups/items.h"
#include "enemies/base/enemy_base.h"
#include "engine/core/time.h"

namespace zentrix {
namespace {

constexpr int kFramesPerLook = 12;
constexpr float kComfortableDistance = 5.5f;
constexpr float kRoomToDodge = 3;
constexpr float kMeleeDistance = 0.9f;
constexpr float kGrenadeDistance = 5.2f;
constexpr float kLowHealth = 0.25f;
// The patience values are in seconds, since the counters they are compared with grow by
// Time::kFrame.
constexpr float kPatienceForMission = 9;
constexpr float kPatienceForEffect = 3;
constexpr float kPatienceForPickups = 5;
// Seconds of detour that are worth one unit nearer to the wanted place.
constexpr float kPull = 1.5f;
// A tap on the jump button, with a finger of its own.
constexpr int kTapFrames = 6;
constexpr int kJumpFinger = 1;

// Dereferenced unchecked, so a battle must be loaded before Act is called.
GameController& Battle() {
    return *GameController::instance;
}
PlayerController& Hero() {
    return *PlayerController::instance;
}

bool MissionOpen(MissionType type) {
    return std::ranges::any_of(MissionController::Instance->listMissions, [type](const ListMission& mission) {
        return mission.typeMission == type && !mission.isDone;
    });
}

// Where the hero's middle is when it stands at a point.
Vec2 Standing(Vec2 soles) {
    return soles + Vec2{0, 0.9f};
}

}  // namespace

Bot::Bot(Driver& driver, Policy policy, std::uint64_t seed) : driver_(driver), policy_(policy), random_(seed) {
    if (policy == Policy::newcomer) newcomer_.emplace(driver);
}

void Bot::Act() {
    if (newcomer_) return newcomer_->Act();
    if (Battle().gameState != GameState::play) return ReleaseKeys();
    if (!pilot_) {
        pilot_.emplace(random_.Next(), policy_ != Policy::idle,
                       policy_ == Policy::taps ? Fingers::tapping : Fingers::nimble);
    }

    TrackTarget();
    // The count starts at 0, so a place is chosen in the very first frame, before Move asks the
    // pilot to steer.
    if (frame_++ % kFramesPerLook == 0) ChoosePlace();
    Move();
    if (policy_ != Policy::idle) Attack();
    if (FightsToTheLast(policy_)) Heal();
}

void Bot::ReleaseKeys() {
    if (newcomer_) return newcomer_->ReleaseKeys();
    for (std::size_t key = 0; key < held_.size(); ++key) Hold(static_cast<Key>(key), false);
    // Clearing the counter while reading it sends the finger's release once, and only if it is
    // down; a second call sends nothing.
    if (std::exchange(tapFramesLeft_, 0) > 0) driver_.Pointer(PointerEvent::Kind::Up, tapPoint_, kJumpFinger);
}

void Bot::Hold(Key key, bool down) {
    // The driver hears of changes only, so held_ must match what it was last told.
    if (std::exchange(held_[static_cast<std::size_t>(key)], down) != down) driver_.SetKey(key, down);
}

void Bot::TrackTarget() {
    AutoTarget* nearest = Battle().NearestTarget(Hero().Position());
    secondsOnTarget_ += Time::kFrame;
    secondsWithoutEffect_ += Time::kFrame;
    // Compares the old target with its health a frame ago, so this must come before both are
    // replaced below. A new target alone does not restart the clock.
    if (!nearest || (target_ && target_->currentHealth < targetHealth_)) secondsWithoutEffect_ = 0;
    if (nearest != target_) secondsOnTarget_ = 0;
    target_ = nearest;
    targetHealth_ = nearest ? nearest->currentHealth : 0;
    if (!nearest) standOff_ = 1;

    // Something is in the way, or the gun does not carry that far.
    if (secondsWithoutEffect_ > kPatienceForEffect) {
        secondsWithoutEffect_ = 0;
        // Comes closer: 5.5 times 0.25 to 0.9 gives a distance of about 1.4 to 5. The share lasts
        // until no target is left or another 3 seconds pass without effect.
        standOff_ = random_.Real(0.25f, 0.9f);
    }
    // Runs while any pickup is wanted, so one that cannot be reached is given up after 5 seconds,
    // until a frame with none in view resets the count.
    secondsOnPickups_ = WantedPickup() ? secondsOnPickups_ + Time::kFrame : 0;
}

Bot::Finish Bot::WantedFinish() const {
    // Null for no target as well as for a target that is not an enemy; both are simply shot.
    const auto* enemy = dynamic_cast<const EnemyBase*>(target_.Get());
    const bool easy =
        enemy && !enemy->isBoss && !enemy->isMiniBoss && std::abs(enemy->Position().y - Hero().Position().y) < 1.3f;
    const bool canAfford = Hero().TOTALLIFE > 1 || Hero().health > Hero().maxHealth / 2;
    // Mission kills are tried on ordinary enemies at about the hero's height, with a life or half
    // the health to spare, and for 9 seconds at most.
    if (!easy || !canAfford || secondsOnTarget_ > kPatienceForMission) return Finish::shot;
    if (MissionOpen(kMissionMeleeKills)) return Finish::melee;
    // Attack throws only at 0 or below; from 1.5 down the bot already moves to throwing distance.
    if (MissionOpen(kMissionGrenadeKills) && Hero().timePreviousGrenade < 1.5f) return Finish::grenade;
    return Finish::shot;
}

std::optional<Vec2> Bot::WantedPickup() const {
    if (policy_ == Policy::idle) return std::nullopt;
    for (const ItemBase* item : Battle().itemDrops) {
        const bool wanted = dynamic_cast<const ItemGun*>(item) || dynamic_cast<const ItemHealth*>(item);
        // Takes the first match in list order, not the nearest. The shrunken view leaves out items
        // at its very edge.
        if (wanted && CameraController::instance->viewPos.Grown(-1).Contains(item->Position())) return item->Position();
    }
    return std::nullopt;
}

// With nothing to shoot at: toward whatever holds the camera, or else on.
Vec2 Bot::WayOn() const {
    const CameraController& camera = *CameraController::instance;
    const Vec2 end{Battle().currentMap->RightEdge(camera.currentCamBoidaries) - 1, Hero().Position().y};
    if (camera.setBoudariesLeft) return end;
    for (const EnemyBase* enemy : Battle().enemyLockCam) {
        // Only living enemies that are not yet incam are walked to; the first one found is the
        // goal.
        if (!enemy->incam && enemy->currentHealth > 0) return enemy->Position();
    }
    return end;
}

void Bot::ChoosePlace() {
    const CameraController& camera = *CameraController::instance;
    const float redFront =
        Battle().currentMap->isRedZone ? camera.redZone->GetXLineRedZone() + 3 : camera.viewPos.min.x;
    const std::optional<float> boss = BossWallX();
    // The stand-off also sets how close to a boss wall the bot may go: 3 units at a share of 1,
    // 0.75 at 0.25.
    const float wall =
        boss ? *boss - kRoomToDodge * standOff_ : Battle().currentMap->RightEdge(camera.currentCamBoidaries) - 1;
    // The rating captures locals by reference, so it is valid only during this call.
    const auto aimFor = [&](auto distance) {
        pilot_->AimFor([&](Vec2 soles) {
            // Units outside the strip between redFront and the wall, 0 inside it. Half a unit
            // outside rates like standing 1.5 units worse, which is worth 2.25 seconds of detour.
            const float trespass = std::max({redFront - soles.x, soles.x - wall, 0.0f});
            return kPull * (distance(Standing(soles)) + 3 * trespass);
        });
    };

    if (const auto pickup = WantedPickup(); pickup && secondsOnPickups_ < kPatienceForPickups) {
        aimFor([&](Vec2 at) { return Distance(at, *pickup); });
    } else if (!target_) {
        aimFor([goal = WayOn()](Vec2 at) { return std::abs(at.x - goal.x); });
    } else {
        const Finish finish = WantedFinish();
        const float distance = finish == Finish::melee || policy_ == Policy::idle ? kMeleeDistance
                               : finish == Finish::grenade                        ? kGrenadeDistance
                                                                                  : kComfortableDistance * standOff_;
        const Vec2 target = target_->Position();
        // Shooting needs no exact spot: at 5.5 the slack is 1.1, so every distance from 4.4 to 6.6
        // rates equally well. A swing or a throw gets no slack.
        const float slack = finish == Finish::shot ? distance / 5 : 0;
        aimFor([&](Vec2 at) {
            const float level = finish == Finish::shot ? 0 : std::abs(at.y - target.y);
            // Flyers are fought from where one stands; running under them only leads into others.
            const float off = std::abs(Distance(at, target) - distance) - slack;
            // The 0.3 breaks ties in favour of the target's left side.
            return std::max(off, 0.0f) + level + (at.x > target.x ? 0.3f : 0);
        });
    }
}

void Bot::Move() {
    const Controls controls = pilot_->Steer();
    // Crouching lets go of both run keys, as Motion also gives a crouching hero no speed.
    Hold(Key::Left, controls.direction < 0 && !controls.crouch);
    Hold(Key::Right, controls.direction > 0 && !controls.crouch);
    Hold(Key::Down, controls.crouch);
    if (policy_ == Policy::taps) return TapJump(controls.jump);
    Hold(Key::Space, controls.jump);
}

// The button jumps once as it goes down; a key held down would jump again as soon as the hero could.
void Bot::TapJump(bool press) {
    // A press is ignored while the finger is down. It goes down in one frame and up six frames
    // later, at the remembered point.
    if (tapFramesLeft_ > 0) {
        if (--tapFramesLeft_ == 0) driver_.Pointer(PointerEvent::Kind::Up, tapPoint_, kJumpFinger);
    } else if (const auto button = press ? driver_.PointOf("Jump") : std::nullopt) {
        tapPoint_ = *button;
        driver_.Pointer(PointerEvent::Kind::Down, tapPoint_, kJumpFinger);
        tapFramesLeft_ = kTapFrames;
    }
}

void Bot::Attack() {
    const PlayerController& hero = Hero();
    bool shoot = false;
    bool throwGrenade = MissionOpen(kMissionGrenadesThrown) && hero.isGround;
    if (target_) {
        const Vec2 way = target_->Position() - hero.Position();
        const Finish finish = WantedFinish();
        const bool grenadeWouldKill = target_->currentHealth <= hero.damgeGrenade;
        const bool swingWouldKill = target_->currentHealth <= hero.damageBullet * 3;
        // Keeps firing until the wanted finish would kill, then holds fire to leave the kill to
        // it. With damageBullet at 10, a melee finish stops the gun at 30 health. While
        // isMeleeAttack is set, the key goes down regardless.
        shoot = hero.isMeleeAttack ||
                !(finish == Finish::melee ? swingWouldKill : finish == Finish::grenade && grenadeWouldKill);
        // True from 3.7 to 6.7 units to the side, less than 2 up or down, and only on the side the
        // hero faces.
        const bool inReach =
            std::abs(std::abs(way.x) - kGrenadeDistance) < 1.5f && std::abs(way.y) < 2 && way.x * hero.Facing().x > 0;
        // Within reach the finish decides, so a target meant for melee gets no grenade. Otherwise
        // a throw that merely counts for a mission is made only if the target is farther than 5.2,
        // or if there is none.
        throwGrenade = inReach ? finish == Finish::shot || (finish == Finish::grenade && grenadeWouldKill)
                               : throwGrenade && std::abs(way.x) > kGrenadeDistance;
    }
    const bool crowded = Battle().autoTarget.size() >= 3 || (target_ && Battle().isDestroyBoss);
    // The buttons answer to a press, so they are let go every other frame.
    const bool beat = frame_ % 2 == 0;
    Hold(Key::S, shoot);
    Hold(Key::D, beat && throwGrenade && hero.timePreviousGrenade <= 0);
    Hold(Key::C, beat && crowded && hero.timePreviousSkill <= 0);
}

// There is one pack a battle: it is for the last life, or for one that a mission cannot spare.
void Bot::Heal() {
    const PlayerController& hero = Hero();
    if (Battle().usingHealthPack != GameController::HealthPack::offered || Battle().win) return;
    const bool lifeCounts = std::ranges::any_of(MissionController::Instance->listMissions, [&](const ListMission& m) {
        return m.typeMission == kMissionLivesLeft && m.valueMission == hero.TOTALLIFE;
    });
    // Repeats each frame until the pack is no longer offered.
    if (hero.health < hero.maxHealth * kLowHealth && (lifeCounts || hero.TOTALLIFE == 1)) driver_.Tap("HealthPack");
}

}  // namespace zentrix

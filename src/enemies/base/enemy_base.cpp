/*
 * Runs what all enemies share, from set-up to switching off. Init starts a life: it loads the
 * stats for the level and mode, hides the skeleton and joins the manager. Each update then
 * compares the starting x with the camera, first to wake the enemy and then to let the subclass
 * act. Switching off takes it out of the battle's lists, lets its projectiles go and clears the
 * flags, so that the same object can live again.
 */
#include "enemies/base/enemy_base.h"

#include "battle/camera/camera_controller.h"
#include "battle/display/line_blood.h"
#include "battle/game_controller.h"
#include "battle/layers.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "enemies/base/bullet_enemy.h"
#include "enemies/base/enemy_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace zentrix {
namespace {

constexpr int kHardModeRaise = 3;
constexpr int kHighestCoinRoll = 70;
constexpr float kFarWakeLead = 2;
constexpr float kBossWakeLead = 3;
constexpr int kAimTrack = 2;
// Long enough ago for the first attack of a life to start at once.
constexpr float kLongAgo = -1000;

int LevelInMode(int authored) {
    switch (DataUtils::modeSelected) {
        // Hard mode turns level 5 into 8, and level 9 into 10 rather than 12.
        case HARD: return std::min(authored + kHardModeRaise, EnemyBase::kTopLevel);
        case SUPERHARD: return EnemyBase::kTopLevel;
        default: return authored;
    }
}

// Skin 0 is the bare rig, 1 serves the first two chapters and 2 the last.
int SkinInChapter(int skinCount) {
    // The chapter counts from 0. A rig with too few skins falls back to its last one, so with two
    // skins the last chapter shows skin 1.
    return std::min(DataParam::indexStage == 2 ? 2 : 1, std::max(skinCount - 1, 0));
}

// T is deduced from the list alone, so a pointer to a derived class converts to the list's type
// instead of clashing with it.
template <class T>
void JoinOnce(std::vector<T*>& list, std::type_identity_t<T>* member) {
    if (std::ranges::find(list, member) == list.end()) list.push_back(member);
}

}  // namespace

EnemyBase::EnemyBase(EnemyType type, std::optional<soundGame> deathSound) : deathSound_(deathSound) {
    // Selects the enemy's group of rows in the enemy table, so the types have to keep the table's
    // order.
    index = static_cast<int>(type);
}

void EnemyBase::ReadFields(Fields& fields) {
    fields.Read("levelBase", levelBase);
    if (levelBase < 1 || levelBase > kTopLevel) fields.Fail("levelBase must be 1 to 10");
    fields.Read("isBoss", isBoss);
    fields.Read("isMiniBoss", isMiniBoss);
    fields.Read("isMachine", isMachine);
    fields.Read("activeFar", activeFar);
    fields.Read("moveFollowPath", moveFollowPath);
    fields.Read("canmove", canmove);
    fields.Read("radius", radius);
    fields.Read("maxtimedelayChangePos", maxtimedelayChangePos);
    fields.Read("typeItemDrop", typeItemDrop);
    fields.Read("percentHealthForPlayer", percentHealthForPlayer);
    lm = fields.Get("lm", LayerMask{Layer::Hero, Layer::Ground, Layer::PlainGround});
    lmground = fields.Get("lmground", kGroundLayers);

    // A part that the template does not name is looked for under its usual name.
    const auto readObject = [&](std::string_view key, SceneObject*& part, std::string_view usualPath) {
        part = fields.Get(key, Object().Find(usualPath));
    };
    const auto readPart = [&]<class T>(std::string_view key, T*& part, std::string_view usualPath) {
        const SceneObject* usual = Object().Find(usualPath);
        part = fields.Get<T*>(key, usual ? usual->Get<T>() : nullptr);
    };
    readPart("skeletonAnimation", skeletonAnimation, "Skeleton");
    // The skeleton is the one part that must exist. Others may stay null, hence the tests before
    // their use.
    if (!skeletonAnimation) fields.Fail("an enemy needs a skeleton");
    readPart("rid", rid, ".");
    readPart("takeDamageBox", takeDamageBox, ".");
    readPart("au", au, ".");
    readPart("lineBlood", lineBlood, "LineBlood");
    readPart("boxAttack1", boxAttack1, "Facing/Box1");
    readPart("boxAttack2", boxAttack2, "Facing/Box2");
    readPart("boxAttack3", boxAttack3, "Facing/Box3");
    readObject("facing", facing, "Facing");
    readObject("foot", foot, "Foot");
    readObject("leftFace", leftFace, "LeftFace");
    readObject("rightFace", rightFace, "RightFace");
    readObject("targetPos", targetPos, "TargetPos");
    readObject("haveItem", haveItem, "HaveItem");
}

void EnemyBase::OnAuthoringCheck() {
    InitInpool();
}

// Belongs to the object and not to a life: running it again would connect the animation handlers a
// second time.
void EnemyBase::InitInpool() {
    aec = AssetSkeletonEnemyController::Of(*skeletonAnimation);
    const auto& bones = skeletonAnimation->GetRig().bones;
    boneBarrelGun = {IndexNamed(bones, "muzzle")};
    boneBarrelGun1 = {IndexNamed(bones, "muzzle1")};
    boneBarrelGun2 = {IndexNamed(bones, "muzzle2")};
    skeletonAnimation->event.Connect(
        *this, [this](const Playback& entry, const AnimationEvent& event) { OnEvent(entry, event); });
    skeletonAnimation->complete.Connect(*this, [this](const Playback& entry) { OnComplete(entry); });
    if (au) FollowSoundSwitch(*au);
}

void EnemyBase::OnFirstActivation() {
    // Leaves an enemy alone whose Init has already run for this life, as living_ stays set until
    // it is switched off.
    if (!living_) Init();
}

void EnemyBase::Init() {
    living_ = true;
    ++life;
    enemyState = EnemyState::idle;
    previousState = EnemyState::run;
    isActive = isShield = frameOn = false;
    isGround = true;
    combo = randomCombo = 0;
    timePreviousAttack = kLongAgo;
    originPos = Origin();
    tempXBegin_ = originPos.x;
    // With a camera Size().y of 5, a plain enemy wakes at a distance of 10, an activeFar one at 12
    // and a boss at 13. A mini-boss gets a lead only through activeFar.
    distanceActive_ = 2 * CameraController::instance->Size().y + (isBoss      ? kBossWakeLead
                                                                  : activeFar ? kFarWakeLead
                                                                              : 0);
    // The roll includes 0 and 70, so 71 of 100 results give a coin.
    haveCoin = !isBoss && Random::Int(0, 99) <= kHighestCoinRoll;
    // Has to come before the next line, because it fills in health.
    AddProperties();
    currentHealth = health;

    if (haveItem) haveItem->SetActive(false);
    if (lineBlood) lineBlood->Reset();
    if (takeDamageBox) takeDamageBox->SetEnabled(true);
    for (Collider* box : {boxAttack1, boxAttack2, boxAttack3}) CloseBox(box);
    ClearTracks();
    SetFlipX(false);
    skeletonAnimation->SetSkin(SkinInChapter(skeletonAnimation->SkinCount()));
    // Stays hidden until Active shows it.
    skeletonAnimation->SetActive(false);
    EnemyManager::instance->Join(*this);
}

void EnemyBase::AddProperties() {
    // Levels count from 1 and rows from 0, so level 10 reads row 9. A missing group or row throws.
    const EnemyData& row = DataController::instance->allDataEnemy.at(index).enemyData.at(LevelInMode(levelBase) - 1);
    const std::pair<float*, double> stats[] = {
        {&health, row.hp},
        {&speed, row.movespeed},
        {&attackrank, row.atkrange},
        {&bulletimeexist, row.bulletexisttime},
        {&damage1, row.dmg1},
        {&damage2, row.dmg2},
        {&damage3, row.dmg3},
        {&bulletspeed1, row.bulletspeed1},
        {&bulletspeed2, row.bulletspeed2pixels},
        {&bulletspeed3, row.bulletspeed3},
        {&maxtimeDelayAttack1, row.atksecond1},
        {&maxtimeDelayAttack2, row.atksecond2},
        {&maxtimeDelayAttack3, row.atksecond3},
    };
    for (const auto& [stat, value] : stats) *stat = static_cast<float>(value);
    if (!IsAnyBoss()) return;
    // Replaces whatever drop the template asked for, on mini-bosses too.
    typeItemDrop = TypeItemDrop::none;
    // Divides the health loaded above, so it cannot move before the loop.
    bossHealth.CalculateBenginHealthBoss(health, isBoss ? BossHealth::kBossLayers : BossHealth::kMiniBossLayers);
}

void EnemyBase::OnUpdate(float deltaTime) {
    if (isActive) {
        // Returns at once, so an enemy that has just been switched off does not act.
        if (IsLeftBehind()) return SetActive(false);
    } else if (!GameController::instance->win &&
               (enemyAutoSpawn || tempXBegin_ - CameraPosition().x <= distanceActive_)) {
        // Starting at x 50 with a distance of 12, it wakes when the camera reaches 38, and it may
        // act in the same frame. After a win sleepers stay asleep, but those already awake go on.
        Active();
    }
    if (isActive && !IsDead() && tempXBegin_ <= CameraPosition().x + holdDistance) Act(deltaTime);
}

bool EnemyBase::IsLeftBehind() const {
    // Only the left edge counts, as the stage is played towards the right. Bosses and enemies on a
    // path are kept however far behind they are.
    return !IsAnyBoss() && !moveFollowPath && !incam && Origin().x < CameraController::instance->LeftBoundary();
}

void EnemyBase::Active() {
    isActive = true;
    const bool carries = typeItemDrop == TypeItemDrop::health || typeItemDrop == TypeItemDrop::gun;
    // The carried item is shown for health and gun drops only, and only in normal mode.
    if (haveItem) haveItem->SetActive(carries && DataUtils::modeSelected == NORMAL);
    skeletonAnimation->SetActive(true);
    // The qualified name calls this class's own version even where a subclass overrides it.
    EnemyBase::PlayAnim(0, aec.idle, true);
    if (IsAnyBoss()) {
        // Init switched this box on. A boss wakes with it off and takes no contact through it
        // until it is enabled again.
        if (takeDamageBox) takeDamageBox->SetEnabled(false);
        bossHealth.Announce(isBoss);
        GameController::instance->isDestroyBoss = true;
    }
    // A track of its own lets the aim play along with the idle animation on track 0.
    if (aec.aimTargetAnim) skeletonAnimation->SetAnimation(kAimTrack, aec.aimTargetAnim, false);
}

void EnemyBase::OnComplete(const Playback& entry) {
    // A boss remains after its death animation, so something other than this handler has to switch
    // it off.
    if (entry.animation == aec.die && !IsAnyBoss()) SetActive(false);
    // Returns to the state saved before the fall. The test keeps a dead enemy from being set
    // moving again.
    if (entry.animation == aec.standup && !IsDead()) enemyState = previousState;
}

void EnemyBase::JoinTargets() {
    JoinOnce(GameController::instance->autoTarget, this);
}

void EnemyBase::HoldCamera() {
    JoinOnce(GameController::instance->enemyLockCam, this);
}

void EnemyBase::OnSwitchedOff() {
    if (EnemyManager::instance) EnemyManager::instance->Leave(*this);
    // Either singleton may be null here, and the enemy then still clears its own state. Each
    // AutoRemoveMe below erases its projectile from listMyBullet, which is what ends the loop. The
    // projectiles are only released, not switched off.
    if (GameController* battle = GameController::instance) {
        battle->RemoveTarget(this);
        std::erase(battle->enemyLockCam, this);
    }
    while (!listMyBullet.empty()) listMyBullet.back()->AutoRemoveMe();
    if (takeDamageBox) takeDamageBox->SetEnabled(false);
    // Clearing living_ is what allows a later activation to run Init again.
    living_ = incam = enemyAutoSpawn = jumpOut = false;
}

}  // namespace zentrix

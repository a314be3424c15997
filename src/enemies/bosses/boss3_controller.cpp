/*
 * Runs a boss as a chain of single actions with a pause after each. The idle state waits for the
 * hero, attack carries out the chosen pattern, run holds the shield, and falldown is the pause.
 * Every action ends in EndAction, which notes whether it was an attack or a shield; ChooseAction
 * then picks the next from that note, the last pattern and the phase. All actions share the clock
 * timePreviousAttack, which Begin and BeginShield set, so an action has to be started through one
 * of them.
 */
#include "enemies/bosses/boss3_controller.h"

#include <fmt/core.h>

#include "battle/layers.h"
#include "battle/pools/pools.h"
#include "enemies/base/hero_side.h"
#include "enemies/bosses/boss_rules.h"
#include "enemies/projectiles/lobbed.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"

namespace zentrix {
namespace {

constexpr int kBreathTrack = 1;
constexpr int kGestureTrack = 2;
constexpr float kPause = 1;
constexpr float kMarkerSpacing = 2.5f;
constexpr float kRocketLift = 5;
// Seconds: from the choice of the lasers to their light, the part of that which shows, and how long they burn.
constexpr float kLaserDelay = 2, kLaserWindUp = 1.5f, kLaserTime = 5;
// The end of the beams rests while it is this close to the point under the hero, and follows again
// when the hero gets further away.
constexpr float kLaserSlack = 0.5f;

}  // namespace

void Boss3Controller::ReadFields(Fields& fields) {
    EnemyBase::ReadFields(fields);
    fields.Require("targets", targets);
    fields.Require("allEndLine", allEndLine);
    // The number goes up only in the last of the three reads, so the first beam takes eye1, line1
    // and endLine1, and the second the same names with 2.
    for (int number = 1; Beam & beam : beams_) {
        fields.Require(fmt::format("eye{}", number), beam.eye);
        fields.Require(fmt::format("line{}", number), beam.line);
        fields.Require(fmt::format("endLine{}", number++), beam.endLine);
    }
    fields.Require("effectattack3", effectattack3_);
    fields.Require("effectattack4", effectattack4_);
    fields.Require("defendeffect", defendeffect_);
    fields.Require("smokeEffect", smokeEffect_);
    fields.Require("explodieeffect", explodieeffect_);
    fields.Require("bodydie", bodydie_);
}

void Boss3Controller::Init() {
    EnemyBase::Init();
    beams_[0].socket = skeletonAnimation->FindBone("eye1");
    beams_[1].socket = skeletonAnimation->FindBone("eye2");
}

void Boss3Controller::Active() {
    EnemyBase::Active();
    // This one loops, so OnComplete does not clear it; it holds the track until the awakening
    // replaces it.
    skeletonAnimation->SetAnimation(kGestureTrack, AnimationRef("dormant"), true);
    PlaySound(soundGame::soundBoss3Begin);
}

// Plays over whatever else it does, and lets go at its end.
void Boss3Controller::Gesture(std::string_view animation) {
    skeletonAnimation->SetAnimation(kGestureTrack, AnimationRef(animation), false);
}

void Boss3Controller::Act(float deltaTime) {
    if (enemyState == EnemyState::idle) {
        // The fight begins when the hero has passed to its right.
        if (HeroPosition().x > Origin().x) BeginFight();
        return;
    }
    if (enemyState == EnemyState::falldown) {
        if ((timeChangePos_ -= deltaTime) <= 0) ChooseAction();
        return;
    }
    if (enemyState == EnemyState::run) return Def(deltaTime);
    switch (typeAttack) {
        case Pattern::rockets: return Attack1(deltaTime);
        case Pattern::lasers: return Attack2(deltaTime);
        case Pattern::fireballs: return Attack3(deltaTime);
        case Pattern::sparks: return Attack4(deltaTime);
    }
}

void Boss3Controller::BeginFight() {
    Engage(*this);
    skeletonAnimation->SetAnimation(kBreathTrack, aec.idle, true);
    Gesture("awaken");
    Begin(Pattern::rockets);
    // Begin sets the clock, so the longer first wait has to come after it: a delay of 2 seconds
    // becomes 3.
    timePreviousAttack *= 1.5f;
}

void Boss3Controller::EndAction() {
    previousState = std::exchange(enemyState, EnemyState::falldown);
    timeChangePos_ = kPause;
}

void Boss3Controller::ChooseAction() {
    if (isActive2) return ChooseInPhase2();
    // Looked at only between actions, so one in progress is finished first. With a health of 100,
    // exactly 50 still counts as the first phase.
    if (currentHealth >= health / 2) return ChooseInPhase1();
    isActive2 = true;
    skeletonAnimation->SetSkin("wrecked");
    smokeEffect_->SetActive(true);
    Gesture("enrage");
    PlaySound(soundGame::soundexploenemy);
    Begin(Pattern::fireballs, 2);
}

// A shield leaves `typeAttack` as it was, so in both phases that is the last attack made.
void Boss3Controller::ChooseInPhase1() {
    // The usual round is rockets, shield, fireballs, lasers, shield, and rockets again. If the
    // draw after the fireballs picks the sparks, they replace the lasers and their shield, and two
    // rounds of rockets follow, since the first uses up the remembered draw.
    if (previousState == EnemyState::run) {
        return typeAttack == Pattern::rockets ? Begin(Pattern::fireballs, Random::Int(1, 2)) : Begin(Pattern::rockets);
    }
    switch (typeAttack) {
        case Pattern::rockets:
            return std::exchange(randomChangeAttack_, false) ? Begin(Pattern::rockets) : BeginShield(2.5f, 3);
        case Pattern::lasers: return BeginShield(2.5f, 3);
        case Pattern::fireballs: return Begin(DrawChange() ? Pattern::sparks : Pattern::lasers);
        case Pattern::sparks: return Begin(Pattern::rockets);
    }
}

void Boss3Controller::ChooseInPhase2() {
    // The phase opens with fireballs, a shield and lasers. The draw then leads either to rockets,
    // a shield and fireballs, or to sparks, rockets and fireballs with no shield between.
    if (previousState == EnemyState::run) {
        return typeAttack == Pattern::rockets ? Begin(Pattern::fireballs, 2) : Begin(Pattern::lasers);
    }
    switch (typeAttack) {
        case Pattern::rockets:
            return std::exchange(randomChangeAttack_, false) ? Begin(Pattern::fireballs, 2) : BeginShield(2.5f, 3);
        case Pattern::lasers: return Begin(DrawChange() ? Pattern::sparks : Pattern::rockets);
        case Pattern::fireballs: return BeginShield(3, 5);
        case Pattern::sparks: return Begin(Pattern::rockets);
    }
}

// True leads to the sparks, and is remembered until the rockets after them have ended.
bool Boss3Controller::DrawChange() {
    return randomChangeAttack_ = Random::Int(0, 1) == 1;
}

void Boss3Controller::Begin(Pattern pattern, int count) {
    enemyState = EnemyState::attack;
    typeAttack = pattern;
    combo = 0;
    // The sparks draw their own number and ignore the count passed in. The rockets use neither, as
    // they fire one for each marker.
    randomCombo = pattern == Pattern::sparks ? Random::Int(5, 6) : count;
    timePreviousAttack = pattern == Pattern::lasers   ? kLaserDelay
                         : pattern == Pattern::sparks ? maxtimeDelayAttack3
                                                      : maxtimeDelayAttack1;
}

void Boss3Controller::BeginShield(float shortest, float longest) {
    enemyState = EnemyState::run;
    // Here the clock is the time that the shield lasts.
    timePreviousAttack = Random::Real(shortest, longest);
}

void Boss3Controller::Attack1(float deltaTime) {
    if ((timePreviousAttack -= deltaTime) > 0) {
        // With a delay of 2 seconds the markers appear 1 second before the first rocket. The
        // shorter waits between rockets are below that limit too, so the test of the first marker
        // keeps the row from being laid again during the volley.
        if (timePreviousAttack <= maxtimeDelayAttack1 / 2 && !targets[0]->IsActiveSelf()) LayMarkers();
        return;
    }
    PlayAnim(0, aec.attack1, false);
    // The first half comes from one muzzle and the rest from the other: with five markers, two and
    // then three.
    const Vec2 muzzle = BonePosition(counttimeshot_ < targets.size() / 2 ? boneBarrelGun : boneBarrelGun1);
    BulletEnemy& rocket = LoadBullet(TypedPools().rocketBoss3Pooler, muzzle, damage1, bulletspeed1);
    rocket.BeginDisplay(Throw(counttimeshot_, muzzle), *this);
    rocket.SetActive(true);
    PlaySound(soundGame::soundBoss3Attack1);

    timePreviousAttack = maxtimeDelayAttack1 / 3;
    if (++counttimeshot_ < targets.size()) return;
    // The count and the markers must be reset here, or the next volley would begin past the last
    // marker.
    counttimeshot_ = 0;
    HideMarkers();
    EndAction();
}

Vec2 Boss3Controller::Throw(std::size_t marker, Vec2 from) const {
    return ThrowAtMarker(from, targets[marker]->Position(), kRocketLift);
}

// The row runs from the hero toward the middle of the view.
void Boss3Controller::LayMarkers() {
    float x = HeroPosition().x;
    // With the hero at -3 and the camera at 0, the markers stand at -3, -0.5, 2 and so on.
    const float step = x <= CameraPosition().x ? kMarkerSpacing : -kMarkerSpacing;
    for (SceneObject* marker : targets) {
        marker->SetPosition({x, marker->Position().y});
        marker->SetActive(true);
        x += step;
    }
    Gesture("takeAim");
}

void Boss3Controller::HideMarkers() {
    for (SceneObject* marker : targets) marker->SetActive(false);
}

void Boss3Controller::Attack2(float deltaTime) {
    // The clock runs from 2 down past zero to -5: half a second of nothing, 1.5 seconds of wind-up
    // with the sound on, then 5 seconds of burning.
    if ((timePreviousAttack -= deltaTime) > kLaserWindUp) return;
    if (timePreviousAttack > 0) {
        PlayAnim(0, aec.attack2, true);
        PlaySoundAttack2(true);
    } else if (timePreviousAttack > -kLaserTime) {
        SweepLasers(deltaTime);
    } else {
        ShowLasers(false);
        PlayAnim(0, aec.idle, true);
        EndAction();
    }
}

void Boss3Controller::SweepLasers(float deltaTime) {
    const Vec2 underHero{HeroPosition().x, allEndLine->Position().y};
    // True only on the first burning step. The beams start right under the hero, and the zeroed
    // timer opens the hit boxes on this same step.
    if (!allEndLine->IsActiveSelf()) {
        allEndLine->SetPosition(underHero);
        ShowLasers(true);
        timeChangePos_ = 0;
    }
    if (Distance(allEndLine->Position(), underHero) > kLaserSlack) {
        // Slower than a bullet, so that the hero can outrun it: a bulletspeed2 of 20 moves the end
        // by 2 a second.
        allEndLine->SetPosition(MoveTowards(allEndLine->Position(), underHero, bulletspeed2 / 10 * deltaTime));
    }
    for (const Beam& beam : beams_) {
        beam.eye->SetPosition(BonePosition(beam.socket));
        beam.line->points = {beam.eye->Position(), beam.endLine->Position()};
    }
    // During the lasers this timer spaces the openings of the hit boxes; EndAction sets it anew
    // for the pause.
    if ((timeChangePos_ -= deltaTime) > 0) return;
    timeChangePos_ = maxtimeDelayAttack2;
    for (Collider* box : {boxAttack1, boxAttack2}) OpenBox(box);
}

void Boss3Controller::ShowLasers(bool show) {
    allEndLine->SetActive(show);
    for (const Beam& beam : beams_) {
        beam.eye->SetActive(show);
        beam.line->SetActive(show);
    }
    PlaySoundAttack2(show);
}

void Boss3Controller::PlaySoundAttack2(bool play) {
    // The wind-up asks for the sound on every step, and without this test it would start over each
    // time.
    if (play == au->IsPlaying()) return;
    play ? au->Play() : au->Stop();
}

void Boss3Controller::Attack3(float deltaTime) {
    if ((timePreviousAttack -= deltaTime) > 0) return;
    PlayAnim(0, aec.attack3, false);
    timePreviousAttack = 3 * maxtimeDelayAttack1;
    // The action ends as the last throw begins, not when it finishes, so its fireballs may leave
    // during the pause. They come from the animation's event and do not depend on the state.
    if (++combo == randomCombo) EndAction();
}

void Boss3Controller::Attack4(float deltaTime) {
    // With a delay of 3 seconds, nothing happens for 1.5, the wind-up plays for 1.5, and then a
    // spark leaves every second. Those later waits also fall within the wind-up's range, so its
    // animation is asked for between sparks.
    if ((timePreviousAttack -= deltaTime) > maxtimeDelayAttack3 / 2) return;
    if (timePreviousAttack > 0) return PlayAnim(0, aec.run, false);
    FireTurned(TypedPools().tialuaBoss3Pooler, *rightFace, static_cast<float>(Random::Int(-360, 359)), damage3,
               bulletspeed3);
    timePreviousAttack = maxtimeDelayAttack3 / 3;
    if (++combo < randomCombo) return;
    // The wind-up's event switched the effect on, and nothing but this or death switches it off.
    effectattack4_->SetActive(false);
    PlayAnim(0, aec.idle, true);
    EndAction();
}

void Boss3Controller::Def(float deltaTime) {
    // The step on which the time runs out also lowers the shield, hides its effect and ends the
    // action, so no hit is blocked during the pause.
    isShield = (timePreviousAttack -= deltaTime) > 0;
    defendeffect_->SetActive(isShield);
    PlayAnim(0, isShield ? aec.run2 : aec.idle, !isShield);
    if (!isShield) EndAction();
}

void Boss3Controller::FireTurned(ObjectPoolerHaveScript* pool, const SceneObject& from, float degrees, float damage,
                                 float bulletSpeed) {
    const Vec2 start = from.Position();
    // The aim is a point beside the start in the wanted direction, which turns an angle into the
    // target that FireAimed takes.
    FireAimed(pool, start, start + Vec2::FromDegrees(degrees), damage, bulletSpeed).BeginDisplay({}, *this);
}

void Boss3Controller::OnEvent(const Playback& entry, const AnimationEvent&) {
    if (entry.animation == aec.attack3) {
        effectattack3_->SetActive(true);
        PlaySound(soundGame::soundBoss3Attack3);
        for (const float degrees : {0.0f, 180.0f}) {
            FireTurned(TypedPools().quacauluaBoss3Pooler, *leftFace, degrees, damage1, bulletspeed1);
        }
    } else if (entry.animation == aec.run) {
        effectattack4_->SetActive(true);
        PlaySound(soundGame::soundBoss3Attack4);
    }
}

void Boss3Controller::OnComplete(const Playback& entry) {
    EnemyBase::OnComplete(entry);
    if (entry.track == kGestureTrack && !entry.loop) skeletonAnimation->ClearTrack(kGestureTrack);
    // Only these two are played once and left to end by themselves; the lasers and the sparks go
    // back to idling in their own last step.
    if (entry.animation == aec.attack1 || entry.animation == aec.attack3) PlayAnim(0, aec.idle, true);
}

void Boss3Controller::OnContact(Collider& other) {
    EnemyBase::OnContact(other);
    const bool struck = LayerMask{Layer::HeroShot, Layer::Melee}.Has(other.Object().layer);
    if (struck && isShield && incam && !IsDead()) PlaySound(soundGame::soundBoss3HitWhenDef);
}

void Boss3Controller::Dead() {
    // A second call must not start the death chain again.
    if (IsDead()) return;
    EnemyBase::Dead();
    // Death can come in the middle of any action, whose own last step will then not tidy up.
    // Hiding the lasers also stops their sound.
    HideMarkers();
    ShowLasers(false);
    for (SceneObject* effect : {effectattack3_, effectattack4_, defendeffect_}) effect->SetActive(false);
    explodieeffect_->SetActive(true);
    StartTask(BeDie());
}

Task Boss3Controller::BeDie() {
    // Blasts sound at 0, 0.1 and 0.2 seconds, and the remains follow 3.4 seconds after the last,
    // at 3.6.
    for (const float seconds : {0.1f, 0.1f, 3.4f}) {
        PlaySound(soundGame::soundexploenemy);
        co_await WaitSeconds(seconds);
    }
    LeaveRemains(*this, bodydie_);
    PlaySound(soundGame::soundBoss3Dead);
    PayAndLeave(*this);
}

}  // namespace zentrix

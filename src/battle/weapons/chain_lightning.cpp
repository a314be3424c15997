/*
 * Collects enemies by touch, draws a bolt from each to the next, and deals the damage only when
 * the chain is switched off. OnContact fills targetPos_ up to the number of bolts made in
 * OnCreate, OnFrame draws bolt i for link i, and OnSwitchedOff hurts those that still hold and
 * empties the list for the next use. The first bolt starts at originPos, which OnContact passes
 * over as a link.
 */
#include "battle/weapons/chain_lightning.h"

#include "battle/display/crit_wham_bang.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/layers.h"
#include "battle/sound/sound_controller.h"
#include "enemies/base/enemy_base.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"

namespace zentrix {
namespace {

constexpr float kJag = 0.1f;
constexpr Color kGlow{0.5647f, 0.58823f, 1};

}  // namespace

void LightningBolt::Init(int lineRendererCount, const std::string& lineTemplate, const std::string& glowTemplate,
                         SceneObject& parent) {
    // The glow starts switched off and the lines are its children, so Activate and DisActive need
    // to switch only the glow.
    lightRenderer_ = Templates::InstantiateOff(glowTemplate, &parent).Get<LineRenderer>();
    for (int i = 0; i < lineRendererCount; ++i) {
        lineRenderer_.push_back(Templates::Instantiate(lineTemplate, &lightRenderer_->Object()).Get<LineRenderer>());
    }
}

void LightningBolt::DrawLightning(Vec2 source, Vec2 target) {
    RandomStream& random = Random::Cosmetic();
    const Vec2 span = target - source;
    // Points per line, both ends included. With segmentLength_ 0.2 a span of 1.1 gives 5 + 2 = 7,
    // so five jagged points lie between the ends; a span within one segment still gets two.
    const int count = span.Length() <= segmentLength_ ? 4 : static_cast<int>(span.Length() / segmentLength_) + 2;
    for (LineRenderer* line : lineRenderer_) {
        line->points.assign(1, {});
        for (int k = 1; k < count - 1; ++k) {
            const Vec2 jag{random.Real(-kJag, kJag), random.Real(-kJag, kJag)};
            line->points.push_back(span * (static_cast<float>(k) / static_cast<float>(count)) + jag);
        }
        line->points.push_back(span);
    }
    lightRenderer_->SetPosition(source);
    lightRenderer_->points = {{}, span};
    lightRenderer_->startColor = lightRenderer_->endColor = kGlow.WithAlpha(random.Real(0.2f, 1));
}

void LightningBolt::Activate() {
    lightRenderer_->SetActive(true);
}

void LightningBolt::DisActive() {
    lightRenderer_->SetActive(false);
}

bool ChainLightning::Link::Holds() const {
    return enemy && enemy->IsActiveInScene() && enemy->life == life;
}

void ChainLightning::ReadFields(Fields& fields) {
    fields.Require("lineRendererPrefab", lineRendererPrefab_);
    fields.Require("lightRendererPrefab", lightRendererPrefab_);
    fields.Read("chainLength", chainLength_);
    fields.Read("lightnings", lightnings_);
    fields.Read("segmentLength", segmentLength_);
}

void ChainLightning::OnCreate() {
    for (int i = 0; i < chainLength_; ++i) {
        lightningBolts_.emplace_back(segmentLength_)
            .Init(lightnings_, lineRendererPrefab_, lightRendererPrefab_, Object());
    }
}

void ChainLightning::OnContact(Collider& other) {
    SceneObject& body = other.Object();
    if (!kEnemyBodyLayers.Has(body.layer) || body.tag == Tag::gunboss || &body == originPos) return;
    EnemyBase* enemy = body.Get<EnemyBase>();
    if (!enemy || !enemy->incam || targetPos_.size() == lightningBolts_.size()) return;
    if (targetPos_.empty()) PlaySound(soundGame::soundw4truyendien);
    targetPos_.push_back({enemy, enemy->life});
}

void ChainLightning::OnFrame(float) {
    Vec2 source = originPos && originPos->IsActiveInScene() ? originPos->Position() : Position();
    for (std::size_t i = 0; i < lightningBolts_.size(); ++i) {
        if (i < targetPos_.size() && targetPos_[i].Holds()) {
            const Vec2 target = targetPos_[i].enemy->Position();
            lightningBolts_[i].Activate();
            // The exchange hands over the old source and moves it on to this target. A link that
            // no longer holds leaves source alone: if the second of three is lost, the third bolt
            // runs from the first enemy.
            lightningBolts_[i].DrawLightning(std::exchange(source, target), target);
        } else {
            lightningBolts_[i].DisActive();
        }
    }
}

void ChainLightning::OnSwitchedOff() {
    const GameController* game = GameController::instance;
    for (const Link& link : targetPos_) {
        // Tested anew for each link, so if one hit ends the play, the rest deal nothing.
        if (!game || game->gameState != GameState::play || !link.Holds()) continue;
        const PlayerController& hero = *PlayerController::instance;
        // Each link rolls its own crit and takes a third of a bullet: at 30 damage, 10 before any
        // crit.
        const bool crit = hero.RollCrit();
        const float damage = hero.damageBullet / 3;
        link.enemy->TakeDamage(crit ? hero.WithCrit(damage) : damage, crit, false, false);
        if (crit) game->listcirtwhambang[kCritLabel]->DisplayMe(Position());
    }
    targetPos_.clear();
    for (LightningBolt& bolt : lightningBolts_) bolt.DisActive();
}

}  // namespace zentrix

/*
 * Plays the running battle with a bot, one frame at a time, and scores it from the game's own
 * state. Fight waits for the battle scene, then lets the Bot act, steps the Driver and has the
 * Referee look, until a result panel shows or the Referee finds the fight stuck. The Referee looks
 * once after each step of that loop, since its clocks add one frame a call and its sums compare
 * with the call before. Stars, missions and lost lives are read once at the end.
 */
#include "playtest/fight.h"

#include <cxxabi.h>

#include <bit>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <typeindex>

#include "battle/camera/camera_controller.h"
#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/layers.h"
#include "battle/map/map_controller.h"
#include "battle/mission_controller.h"
#include "battle/support/npc_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "enemies/base/enemy_base.h"
#include "enemies/base/enemy_manager.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "playtest/report.h"

namespace zentrix {
namespace {

constexpr int kStuckFrames = 120 * Time::kFrameRate;
constexpr int kFramesPerCensus = 20;
// A put-back carries the hero farther in one frame than it runs or falls.
constexpr float kPutBackLeap = 0.7f;
constexpr float kSecondsAfterPutBack = 3;
// Progress is half a unit beyond the farthest point that the hero has reached.
constexpr float kProgress = 0.5f;

std::string ClassName(const EnemyBase& enemy) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(enemy).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view qualified = name.get();
    // Keeps what follows the last colon: a::B gives B. Without a colon rfind gives npos, and npos
    // + 1 wraps to 0, which keeps the whole name.
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

// Keeps the score of a fight, and notices when it has stopped getting anywhere.
class Referee {
public:
    FightResult result;

    void Watch() {
        const GameController& game = *GameController::instance;
        const PlayerController& hero = *PlayerController::instance;
        ++framesWithoutProgress_;
        Mix(hero.Position().x);
        Mix(hero.Position().y);
        Mix(hero.health);

        // Only rises count: a combo going from 3 to 5 adds 2, and one that drops back to 0 adds
        // nothing instead of taking kills away.
        result.kills += std::max(game.countCombo - std::exchange(combo_, game.countCombo), 0);
        // Lives and health make one number: TOTALLIFE 3 at half health gives 2.5. A fall from
        // there to 2.2 adds 0.3 damage, while healing, and the first frame's climb from 0, add
        // none.
        const float livesLeft = static_cast<float>(hero.TOTALLIFE - 1) + hero.health / hero.maxHealth;
        result.damageTaken += std::max(std::exchange(livesLeft_, livesLeft) - livesLeft, 0.0f);
        if (game.isDestroyBoss && !game.win) result.bossSeconds += Time::kFrame;
        if (hero.Position().x > farthest_ + 1) {
            farthest_ = hero.Position().x;
            framesWithoutProgress_ = 0;
        }
        // Skipped in the state begin, so lastAt_ stays empty and a movement there cannot pass for
        // a put-back.
        if (game.gameState != GameState::begin) WatchPutBacks(hero.Position());
        // A boss that has woken holds the last lock as well, until it dies.
        const bool heldForAFight =
            !CameraController::instance->setBoudariesLeft &&
            ((game.isDestroyBoss && !game.win) ||
             std::ranges::any_of(game.enemyLockCam, [](const EnemyBase* enemy) { return !enemy->IsDead(); }));
        if (game.gameState == GameState::play) WatchProgress(hero.Position().x, !heldForAFight);
        if (Time::Frame() % kFramesPerCensus == 0) TakeCensus();
    }

    bool IsStuck() const { return framesWithoutProgress_ > kStuckFrames; }

private:
    // A fall into a pit is a put-back from where a kill zone lay under the hero's feet the frame before.
    void WatchPutBacks(Vec2 at) {
        secondsSincePutBack_ += Time::kFrame;
        if (lastAt_ && Distance(at, *lastAt_) > kPutBackLeap) {
            // The hero has already been moved, so the place to search is that of the frame before,
            // from 1 above to 1 below its feet.
            const Vec2 feet = *lastAt_ - Vec2{0, 0.9f};
            const bool fell =
                static_cast<bool>(Physics::Linecast(feet + Vec2{0, 1}, feet - Vec2{0, 1}, {Layer::KillZone}));
            // Judged before the clock is set back, or each fall would count as following itself.
            // The clock starts at 4 s, so a first fall does not count.
            if (fell && secondsSincePutBack_ <= kSecondsAfterPutBack) ++result.pitFallsAfterPutBack;
            secondsSincePutBack_ = 0;
        }
        lastAt_ = at;
    }

    // Counted only in play: not in the drop-in, on a result panel or while an enemy that holds the view at a checkpoint
    // is alive, which is the fight's time and not a delay. A lock whose enemies are dead counts, with its pits.
    void WatchProgress(float x, bool counts) {
        if (counts) secondsWithoutGain_ += Time::kFrame;
        // With the mark at 10, 10.4 changes nothing and 10.6 becomes the new mark. Time that does
        // not count pauses the clock without clearing it.
        if (!farthestRight_ || x > *farthestRight_ + kProgress) {
            farthestRight_ = x;
            secondsWithoutGain_ = 0;
        }
        result.secondsStuck = std::max(result.secondsStuck, secondsWithoutGain_);
    }

    void Mix(float value) {
        // Each value is folded in by its exact bits and seeds the next draw, so both the values
        // and their order decide the hash.
        result.stateHash = RandomStream(result.stateHash ^ std::bit_cast<std::uint32_t>(value)).Next();
    }

    void TakeCensus() {
        float enemyHealth = 0;
        for (const EnemyType type : EnemyManager::TypesOfChapter(DataParam::indexStage)) {
            for (const EnemyBase* enemy : EnemyManager::instance->ListOf(type)) {
                enemyHealth += enemy->currentHealth;
                Mix(enemy->Position().x);
                if (enemy->isActive) result.enemyClasses.insert(ClassName(*enemy));
            }
        }
        Mix(enemyHealth);
        const int lives = PlayerController::instance->TOTALLIFE;
        // Hurt enemies or a lost life mean that the fight moves on even where the hero stands
        // still.
        if (enemyHealth < enemyHealth_ || lives < lives_) framesWithoutProgress_ = 0;
        enemyHealth_ = enemyHealth;
        lives_ = lives;
    }

    int framesWithoutProgress_ = 0;
    int combo_ = 0;
    int lives_ = 0;
    float livesLeft_ = 0;
    float enemyHealth_ = 0;
    float farthest_ = std::numeric_limits<float>::lowest();
    std::optional<Vec2> lastAt_;
    float secondsSincePutBack_ = kSecondsAfterPutBack + 1;
    std::optional<float> farthestRight_;
    float secondsWithoutGain_ = 0;
};

void BuyRevive(Driver& driver) {
    if (DataUtils::playerInfo.gems < UIPanel::pricesGemRevive) return;
    if (driver.WaitUntil([&] { return driver.CanTap("ReviveByGem"); }, 1)) driver.Tap("ReviveByGem");
}

}  // namespace

const char* FightResult::OutcomeName() const {
    return outcome == Outcome::won ? "won" : outcome == Outcome::lost ? "lost" : "stuck";
}

Json FightResult::Summary() const {
    return {{"result", OutcomeName()},
            {"seconds", seconds},
            {"bossSeconds", std::lround(bossSeconds)},
            {"stars", stars},
            {"missions", missions},
            {"livesLost", livesLost},
            {"pitFallsAfterPutBack", pitFallsAfterPutBack},
            {"secondsStuck", Rounded(secondsStuck)},
            {"damageTaken", Rounded(damageTaken)},
            {"companionDamage", Rounded(companionDamage)},
            {"kills", kills}};
}

FightResult Fight(Driver& driver, Policy policy, const std::function<void()>& afterFrame) {
    driver.UntilScene("play");
    const GameController& game = *GameController::instance;
    const UIPanel& screen = *game.uiPanel;
    // The frame number sets apart fights begun at different moments of one run, while a repeat
    // with the same seed and frame gives the bot the same seed.
    Bot bot(driver, policy, driver.Seed() + static_cast<std::uint64_t>(Time::Frame()));
    Referee referee;
    while (!screen.winPanel->IsActiveSelf() && !screen.defeatPanel->IsActiveSelf() && !referee.IsStuck()) {
        bot.Act();
        driver.Step();
        referee.Watch();
        if (afterFrame) afterFrame();
        if (TakesTheRevive(policy) && screen.defeatPanel->IsActiveSelf()) BuyRevive(driver);
    }
    // Keys that the bot holds would otherwise stay down in the frames after the fight.
    bot.ReleaseKeys();

    FightResult result = referee.result;
    if (screen.winPanel->IsActiveSelf()) result.outcome = FightResult::Outcome::won;
    if (screen.defeatPanel->IsActiveSelf()) result.outcome = FightResult::Outcome::lost;
    const PlayerController& hero = *PlayerController::instance;
    result.seconds = game.timePlay;
    if (game.currentMap->isVIPProtect)
        result.companionDamage = 1 - game.npcController->health / game.npcController->maxHealth;
    result.stars = game.countStar;
    for (const ListMission& mission : MissionController::Instance->listMissions)
        result.missions.push_back(mission.isDone);
    // Revives count as lives too, and a hero in the state Die adds one. Were kLives 3, a dead hero
    // with TOTALLIFE 1 after one revive gives 3 - 1 + 1 + 1 = 4.
    result.livesLost =
        PlayerController::kLives - hero.TOTALLIFE + game.reviveCount + (hero.playerState == PlayerState::Die);
    return result;
}

}  // namespace zentrix

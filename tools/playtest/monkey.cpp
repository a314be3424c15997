/*
 * Plays at random to shake out faults. RunMonkey has the Monkey do one weighted random deed after
 * another until the frames are used up or the Driver holds too many faults; after each deed the
 * save and the scene are checked against rules that must hold at any time. A handler on the
 * Driver's stepped signal counts frames, scenes and turns of battle, so frames that a Bot or
 * PrepareSave runs count too. One RandomStream feeds the deeds, so the order of draws shapes the
 * run.
 */
#include "playtest/monkey.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "battle/game_controller.h"
#include "battle/hud/ui_panel.h"
#include "data/data_utils.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/level_start.h"
#include "playtest/report.h"

namespace zentrix {
namespace {

constexpr std::size_t kFaultsToGiveUp = 200;

void Expect(bool holds, std::string_view what) {
    if (!holds) Log::Fault(what);
}

void CheckPlayerData() {
    const PlayerDataInfo& wallet = DataUtils::playerInfo;
    Expect(wallet.coins >= 0 && wallet.gems >= 0 && wallet.healthPack >= 0, "a balance is negative");
    std::array<int, kKindCount> worn{};
    for (const auto& [key, item] : DataUtils::dicAllEquipment) {
        Expect(item->pices >= 0 && item->quantity >= 0, "an item's count is negative");
        // The count is raised first, so the first worn item of a kind gives 1 and passes, and a
        // second gives 2 and fails.
        if (item->isEquipped) Expect(++worn[static_cast<std::size_t>(item->Kind())] == 1, "two of a kind are worn");
    }
    for (const auto& [id, hero] : DataUtils::dicAllHero) Expect(hero->pices >= 0, "a hero's pieces are negative");
}

void CheckScene() {
    if (const GameController* game = GameController::instance) {
        Expect(!game->uiPanel->winPanel->IsActiveSelf() || !game->uiPanel->defeatPanel->IsActiveSelf(),
               "both result panels show");
    }
    for (SceneObject* root : {&World::Get().SceneRoot(), &World::Get().KeptRoot()}) {
        root->ForEachComponentBelow([](const Component& component) {
            if (!component.Object().localPosition.IsFinite()) Log::Fault(component.Object().name + " is nowhere");
        });
    }
}

// Numbered buttons are one kind, and so are the cells that go by an item's key.
std::string KindOf(std::string name) {
    // Digits go first: Slot12 becomes Slot, while a key like ab_3 becomes ab_ and then Item.
    std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
    return name.find('_') == std::string::npos ? name : "Item";
}

class Monkey : public Tracked {
public:
    explicit Monkey(Driver& driver) : driver_(driver), random_(driver.Seed()) {
        driver.stepped.Connect(*this, [this] {
            ++frames;
            if (SceneManager::ActiveName() != scene_) ++scenes[scene_ = SceneManager::ActiveName()];
            WatchBattle();
        });
    }

    void DoSomething() {
        struct Deed {
            int weight;
            void (Monkey::*run)();
        };
        // The weights add up to 990, so TapButton has 560 chances in 990 and Restart 2.
        static constexpr Deed kDeeds[] = {
            {560, &Monkey::TapButton}, {60, &Monkey::TapAnywhere}, {50, &Monkey::Drag},     {60, &Monkey::MoveFinger},
            {90, &Monkey::ToggleKey},  {60, &Monkey::Idle},        {80, &Monkey::PlayWell}, {20, &Monkey::ChangeVideo},
            {6, &Monkey::JumpClock},   {2, &Monkey::Restart},      {2, &Monkey::SwapSave},
        };
        int total = 0;
        for (const Deed& deed : kDeeds) total += deed.weight;
        int roll = random_.Int(1, total);
        // Takes weights off the roll until nothing is left: 560 still means TapButton, while 600
        // leaves 40, which the next 60 use up, so it means TapAnywhere. As the roll is at most the
        // total, the search ends within the table.
        const Deed* deed = kDeeds;
        while ((roll -= deed->weight) > 0) ++deed;

        (this->*deed->run)();
        // One frame in half of the cases, otherwise 2 to 21. At least one must run before the
        // checks, since keys take effect only with the next frame and a game that was quit starts
        // again with it.
        driver_.Step(random_.Int(0, 1) * random_.Int(1, 20) + 1);
        CheckPlayerData();
        CheckScene();
    }

    std::int64_t frames = 0;
    std::map<std::string, int> scenes;
    std::map<std::string, int> taps;
    // How often each turn of a battle came about.
    std::map<std::string_view, int> turns;

private:
    void WatchBattle() {
        const GameController* game = GameController::instance;
        const auto count = [this](std::string_view turn, bool holds) {
            // exchange stores the new state and gives the old, so a turn counts once when it
            // begins, not on each frame it lasts. With no battle each state is false, which makes
            // ready for the next one.
            if (!std::exchange(holding_[turn], holds) && holds) ++turns[turn];
        };
        count("bosses", game && game->isDestroyBoss);
        count("victories", game && game->uiPanel->winPanel->IsActiveSelf());
        count("defeats", game && game->uiPanel->defeatPanel->IsActiveSelf());
        count("revives", game && game->reviveCount > 0);
    }

    // Negative values lie outside the top left corner, so touches off the interface occur too.
    // Braces fix the order: x is drawn before y.
    Vec2 Anywhere() { return {random_.Real(-20, 1300), random_.Real(-20, 740)}; }

    // Leans to kinds of button that it has seldom pressed, which carries it into the corners of the menus.
    void TapButton() {
        std::map<std::string, std::vector<Vec2>> kinds;
        for (const auto& button : driver_.Buttons()) kinds[KindOf(button.name)].push_back(button.point);
        if (kinds.empty()) return;
        const auto draw = [&] { return std::next(kinds.begin(), random_.Index(kinds.size())); };
        auto rarest = draw();
        // One to nine draws in all, repeats allowed, and the least tapped kind wins. The lookup
        // also enters a drawn kind in taps with 0.
        for (int more = random_.Int(0, 8); more > 0; --more) {
            if (const auto other = draw(); taps[other->first] < taps[rarest->first]) rarest = other;
        }
        const auto& [kind, points] = *rarest;
        const Vec2 point = points[static_cast<std::size_t>(random_.Index(points.size()))];
        ++taps[kind];
        for (int times = random_.Int(1, 5) == 1 ? 3 : 1; times > 0; --times) driver_.TapAt(point);
    }

    void TapAnywhere() { driver_.TapAt(Anywhere()); }

    void Drag() {
        const Vec2 from = Anywhere();
        driver_.Drag(from, Anywhere(), random_.Real(0, 0.6f));
    }

    void MoveFinger() {
        // Kinds are drawn without regard to what the finger did before, so an Up may come without
        // a Down and a finger may stay down.
        const auto kind = static_cast<PointerEvent::Kind>(random_.Int(0, 3));
        const int finger = random_.Int(1, 2);
        const Vec2 point = Anywhere();
        driver_.App();
        Input::Get().PushPointer({kind, finger, point, random_.Real(-3, 3)});
    }

    void ToggleKey() {
        const auto key = static_cast<Key>(random_.Index(kKeyNames.size()));
        driver_.SetKey(key, random_.Int(0, 1) == 1);
    }

    void Idle() { driver_.Step(random_.Int(1, 120)); }

    // Chance alone would never reach a boss or a victory.
    void PlayWell() {
        const Handle<GameController> game = GameController::instance;
        if (!game || Time::Scale() == 0) return;
        // Clears what ToggleKey and MoveFinger left pressed, so that it does not mix with the
        // bot's own input.
        for (std::size_t key = 0; key < kKeyNames.size(); ++key) driver_.SetKey(static_cast<Key>(key), false);
        for (const int finger : {1, 2}) driver_.Pointer(PointerEvent::Kind::Up, {}, finger);
        Bot bot(driver_, random_.Int(0, 3) == 0 ? Policy::idle : Policy::play, random_.Next());
        // The handle is tested again for each frame, because a step can end the battle and take
        // the controller with it.
        for (int left = random_.Int(60, 6000); left > 0 && game && game->gameState != GameState::gameover; --left) {
            bot.Act();
            driver_.Step();
        }
        bot.ReleaseKeys();
    }

    void ChangeVideo() { driver_.SetVideo(static_cast<VideoPolicy>(random_.Int(0, 3))); }

    void JumpClock() { Clock::Set(Clock::Now().AddSeconds(random_.Int(-20, 24 * random_.Int(1, 20)) * 3600)); }

    void Restart() { driver_.Quit(); }

    // Takes up another player's game, from the first launch on. A save that the user pointed it at is never deleted.
    void SwapSave() {
        driver_.Quit();
        if (!driver_.SaveIsTemporary()) return;
        std::filesystem::remove(driver_.DataDir() + "/store.sqlite3");
        if (random_.Int(0, 4) == 0) return;
        // Braces draw these from left to right, so the order of draws is fixed. outfit keeps its
        // -1, for the gear that fits the level.
        const LevelChoice level{random_.Int(0, 2), random_.Int(0, 7), random_.Int(0, 2), random_.Int(0, 1),
                                random_.Int(0, 6)};
        PrepareSave(driver_, level);
        DataUtils::AddCoinAndGame(random_.Int(0, 50000), random_.Int(0, 2000));
        for (int pile = 0; pile < kKindCount; ++pile) {
            const std::string id = ItemId(static_cast<eType>(pile), random_.Int(1, 6));
            const auto rarity = static_cast<eLevel>(random_.Index(kRarityCount));
            const bool whole = random_.Int(0, 1) == 0;
            DataUtils::TakeItem(id, rarity, whole ? 1 : random_.Int(1, 40), whole);
        }
        EnterLevel(driver_, level);
    }

    Driver& driver_;
    RandomStream random_;
    std::string scene_;
    std::map<std::string_view, bool> holding_;
};

}  // namespace

int RunMonkey(const DriverOptions& options, std::int64_t frames) {
    Driver driver(options);
    Monkey monkey(driver);
    while (monkey.frames < frames && driver.Faults().size() < kFaultsToGiveUp) monkey.DoSomething();
    driver.Quit();
    PrintLine({{"taps", monkey.taps}});
    // A deed is not cut short when the frames run out, so the number reported can exceed the one
    // asked for.
    return Finish(driver, {{"frames", monkey.frames}, {"scenes", monkey.scenes}, {"turns", monkey.turns}});
}

}  // namespace zentrix

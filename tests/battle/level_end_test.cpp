/*
 * Plays short battles to a win or a defeat and checks what the player keeps: coins, gems, items,
 * stars and health packs, and that nothing of one battle leaks into the next. Coins picked up
 * gather in DataParam::totalCoin and reach the player's own sum only when the battle is finally
 * over, so tests read Coins and Gems beforehand and compare the difference. Mission rows and drop
 * tables are written after PrepareSave and before the battle is entered.
 */
#include "battle/mission_controller.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/ui/text.h"
#include "support/battle_test.h"

namespace zentrix {
namespace {

class LevelEnd : public BattleTest {
protected:
    // Won by taking two steps.
    static Arena ShortArena() { return {.checkpoints = {{1, 13}}}; }
    static int Coins() { return DataUtils::playerInfo.coins; }
    static int Gems() { return DataUtils::playerInfo.gems; }
    static bool Shows(const SceneObject* panel) { return panel->IsActiveInScene(); }
    // A reference into the loaded table of the first chapter, so assigning to it changes the
    // missions and rewards of the next battle there.
    static Mission& Row(int map = 0) { return DataController::instance->allMission[0].missionData[map]; }

    void Win() {
        RunTo(1);
        ASSERT_TRUE(driver.WaitUntil([] { return Shows(Screen().winPanel); }, 5));
        driver.Wait(3);
    }

    // Only brings the hero down, for tests that act before the defeat panel is up; Lose also waits
    // for the panel.
    void Die() {
        const bool died = driver.WaitUntil(
            [] {
                Hero().TakeDamage(10000);
                return Hero().playerState == PlayerState::Die;
            },
            10);
        ASSERT_TRUE(died);
    }

    void Lose() {
        Die();
        driver.Wait(3);
        ASSERT_TRUE(Shows(Screen().defeatPanel));
    }
};

TEST_F(LevelEnd, StarsPayInFullOnceAndATenthAfterwards) {
    struct Case {
        int mode;
        bool premium;
        int coins, gems;
    };
    // 50 coins are picked up each time.
    for (const Case& win :
         {Case{NORMAL, false, 650, 3}, {NORMAL, true, 132, 0}, {HARD, false, 950, 4}, {HARD, false, 140, 0}}) {
        PrepareSave(driver, {});
        if (win.mode == HARD) DataUtils::UnlockHardMode(0);
        // Both goals are within reach of the short arena, a time of at most 5 and 3 lives left, so
        // every win earns all three stars.
        Row() = {.bonusgem = 3,
                 .coin1star = 100,
                 .coin2star = 200,
                 .coin3star = 300,
                 .typemission2 = kMissionTime,
                 .valuemission2 = 5,
                 .typemission3 = kMissionLivesLeft,
                 .valuemission3 = 3};
        DataController::primeAccout.isVIP = win.premium;
        Enter(ShortArena(), {.mode = win.mode});
        const int coins = Coins(), gems = Gems();
        DataParam::AddCoin(50);
        Win();
        EXPECT_EQ(Battle().countStar, 3);
        EXPECT_EQ(Coins() - coins, win.coins);
        EXPECT_EQ(Gems() - gems, win.gems);
        if (driver.CanTap("Equip")) driver.Tap("Equip");
        driver.Tap("BackToWorld");
    }
}

TEST_F(LevelEnd, AFirstClearGivesAWholeItemButARowOfNothingGivesNothing) {
    PrepareSave(driver, {});
    // The armor row carries 5 pieces and the helmet row none. The first win turns the armor into a
    // whole item, the second gives its 5 pieces, and the helmet must add nothing either time.
    DataController::instance->allTileVatPham[0].tilevatphamList = {
        {.ID = "M-A1", .Level = 1, .Stage = 1, .Rare = 100, .TotalNumber = 5},
        {.ID = "M-H1", .Level = 1, .Stage = 1, .Rare = 100, .TotalNumber = 0}};
    // Sums over all models, so the result does not hang on which one was given.
    const auto rarePieces = [](eType kind) {
        int pieces = 0;
        for (int model = 1; model <= kModelCount; ++model)
            pieces += DataUtils::PiecesOf(ItemId(kind, model), eLevel::Rare);
        return pieces;
    };
    Enter(ShortArena());
    // Counted after entering, so that only what the win adds makes a difference.
    const std::size_t owned = DataUtils::dicAllEquipment.size();
    Win();
    EXPECT_EQ(DataUtils::dicAllEquipment.size(), owned + 1);
    driver.Tap("Equip");
    ASSERT_TRUE(DataUtils::WornItem(eType::ARMOR));
    EXPECT_EQ(DataUtils::WornItem(eType::ARMOR)->Rarity(), eLevel::Rare);

    Enter(ShortArena());
    Win();
    EXPECT_FALSE(driver.CanTap("Equip"));
    EXPECT_EQ(rarePieces(eType::ARMOR), 5);
    EXPECT_EQ(rarePieces(eType::HELMET), 0);
}

TEST_F(LevelEnd, ACombosMissionCountsOneComboOnly) {
    PrepareSave(driver, {});
    // The combos are 7 and 5 kills. The better one meets the goal of 4 but not that of 8, which
    // only their sum of 12 would reach, so one mission's star joins the one for winning.
    Row() = {.typemission2 = kMissionCombo, .valuemission2 = 4, .typemission3 = kMissionCombo, .valuemission3 = 8};
    Enter(ShortArena());
    for (const int kills : {7, 5}) {
        for (int i = 0; i < kills; ++i) AddDummy({5, 3}).TakeDamage(20000);
        EXPECT_EQ(Screen().comboText->GetText(), kills == 7 ? "GODLIKE" : "COMBO");
        // Outlasts the combo's time limit, so the next kills start again from one.
        driver.Wait(Battle().maxtimeCountCombo + 0.1f);
    }
    Win();
    EXPECT_EQ(Battle().countStar, 2);
    EXPECT_EQ(DataUtils::StarsOf(DataUtils::GetMapByIndex(0, 0)), 2);
}

TEST_F(LevelEnd, TheNextLevelStartsCleanWithItsOwnMissions) {
    Start(ShortArena(), {.chapter = 1});
    Battle().SpawnCoin(3, {5, 1});
    Win();
    // These coins appear after the win and are still lying there when Next is tapped. The pools
    // outlive the scene, so they have to be taken back explicitly.
    Battle().SpawnCoin(3, {5, 1});
    driver.Tap("Next");
    // The battle being left is a play scene too; waiting for the loading scene first makes sure
    // that the next one is meant.
    driver.UntilScene("loading");
    driver.UntilScene("play");
    AwaitLanding();
    EXPECT_EQ(DataParam::indexMap, 1);
    EXPECT_EQ(DataParam::totalCoin, 0);
    EXPECT_EQ(InUse(TypedPools().itemCoinPooler), 0);
    // The list starts at the row's second mission, and CurrentRow now follows the new map index.
    EXPECT_EQ(MissionController::Instance->listMissions[0].typeMission, MissionController::CurrentRow().typemission2);
}

TEST_F(LevelEnd, OneReviveIsOfferedAndOnlyTheFinalDefeatBanksTheCoins) {
    for (const bool byGems : {true, false}) {
        Start();
        driver.SetVideo(VideoPolicy::Watched);
        // Adds the price in both rounds, so the round with the video also proves that it spends no
        // gems.
        DataUtils::AddCoinAndGame(0, UIPanel::pricesGemRevive);
        const int coins = Coins(), gems = Gems();
        DataParam::AddCoin(9);
        Lose();
        driver.Tap(byGems ? "ReviveByGem" : "ReviveByVideo");
        driver.Wait(1);
        EXPECT_EQ(Gems(), gems - (byGems ? UIPanel::pricesGemRevive : 0));
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Hero().health, Hero().maxHealth);
        // The revived hero must be able to run on, with the camera following him.
        RunTo(10);
        EXPECT_GT(View().Position().x, 10);

        Lose();
        EXPECT_FALSE(driver.CanTap("ReviveByGem") || driver.CanTap("ReviveByVideo"));
        driver.Tap("BackToWorld");
        driver.UntilScene("menu");
        EXPECT_EQ(Coins(), coins + 9);
    }
}

TEST_F(LevelEnd, ABossesBlastWinsOnlyOnceTheHeroIsInPlayAndNothingHoldsTheCamera) {
    Start();
    Battle().isDestroyBoss = true;
    Dummy& holder = AddDummy({8, 4});
    // The only blast of the test. Its win is held back first by the enemy who holds the camera,
    // then by the hero's death, and has to arrive after the revive without another blast.
    Pools().boss1ExploPooler->Spawn({6, 1});
    driver.Wait(5);
    EXPECT_FALSE(Battle().win);

    Die();
    // Frees the camera while the hero is dead, which leaves his death as the only thing in the way
    // of the win.
    holder.SetActive(false);
    driver.Wait(6);
    EXPECT_TRUE(Shows(Screen().defeatPanel));
    EXPECT_FALSE(Battle().win || Shows(Screen().winPanel));

    const int coins = Coins();
    driver.SetVideo(VideoPolicy::Watched);
    driver.Tap("ReviveByVideo");
    driver.Wait(6);
    EXPECT_TRUE(Shows(Screen().winPanel));
    EXPECT_FALSE(Shows(Screen().defeatPanel));
    EXPECT_EQ(Coins(), coins + static_cast<int>(DataParam::totalCoin));
}

TEST_F(LevelEnd, ThePauseFreezesTheBattleAndLeavingFromItLeavesNothingBehind) {
    Start();
    AddDummy({8, 1});
    driver.Press(Key::S);
    driver.Tap("Pause");
    driver.Wait(1);
    // The bullet is still out after a second's wait because time stands still, and the grenade key
    // must do nothing meanwhile.
    EXPECT_EQ(InUse(Pools().bulletW1Pooler), 1);
    driver.Press(Key::D);
    EXPECT_EQ(InUse(Pools().grenadePooler), 0);

    driver.Tap("ExitBattle");
    driver.UntilScene("menu");
    driver.Step(2);
    // Neither the stopped clock nor the bullet may follow the player into the menu.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(InUse(Pools().bulletW1Pooler), 0);
}

using HeroHealth = BattleTest;

TEST_F(HeroHealth, RegeneratesFromATenthToAFifthAndTakesOnePackABattle) {
    PrepareSave(driver, {});
    // Brings the stock to exactly 2, whatever the save held.
    DataUtils::AddHPPack(2 - DataUtils::HPPack());
    DataUtils::TakeItem("B1", eLevel::Normal, 1, true);
    DataUtils::EquipItem("B1", eLevel::Normal);
    DataController::instance->allBag[0].bagList[0].HealthRegenerationValue.fill(4);
    Enter();
    // At full health a tap must not use up a pack.
    driver.Tap("HealthPack");
    EXPECT_EQ(DataUtils::HPPack(), 2);

    // Leaves 9 percent, under the tenth where healing sets in. Steps of 4 percent lead through 13
    // and 17 to 21, the first value past a fifth, and there it stops.
    Hero().TakeDamage(Hero().maxHealth * 0.91f);
    driver.Wait(20);
    EXPECT_NEAR(Hero().health / Hero().maxHealth, 0.21, 0.001);

    // The first pack heals fully and the damage then halves the health. The second tap must leave
    // it at that half, with one pack still in stock.
    for (const float share : {1.0f, 0.5f}) {
        driver.Tap("HealthPack");
        EXPECT_NEAR(Hero().health / Hero().maxHealth, share, 0.001);
        Hero().TakeDamage(Hero().health / 2);
    }
    EXPECT_EQ(DataUtils::HPPack(), 1);
}

}  // namespace
}  // namespace zentrix

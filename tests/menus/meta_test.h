/*
 * Puts a menu test on the main screen of a driven game. Construction and Restart both end in
 * Arrive, so a test goes on from the same place after a restart. Helpers tap buttons by name with
 * pauses around them, and read the player's data straight from DataUtils.
 */
#pragma once

#include <gmock/gmock.h>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "support/game_test.h"

namespace zentrix {

// A new profile on the main screen, with the calendar that greets it closed.
class MetaTest : public GameTest {
protected:
    MetaTest() { Arrive(); }

    void Tap(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            driver.Wait(0.6f);
            driver.Tap(button);
        }
        driver.Wait(0.6f);
    }
    void ExpectNotice(std::string_view text) {
        EXPECT_TRUE(driver.Sees(text)) << text;
        Tap({"Close"});
    }
    void Restart(int daysLater = 0) {
        driver.Quit();
        // The day changes while the game is down, so the next launch starts on the new date.
        Clock::Set(Clock::Now().AddDays(daysLater));
        Arrive();
    }

    static int Coins() { return DataUtils::playerInfo.coins; }
    static int Gems() { return DataUtils::playerInfo.gems; }
    // Just the difference is added: 899 wanted with 100 held adds 799.
    static void SetWallet(int coins, int gems) { DataUtils::AddCoinAndGame(coins - Coins(), gems - Gems()); }
    static ItemRef Item(std::string_view key) { return DataUtils::dicAllEquipment.Find(key); }
    static int AllPieces() {
        int pieces = 0;
        for (const auto& [key, item] : DataUtils::dicAllEquipment) pieces += item->pices;
        return pieces;
    }

private:
    void Arrive() {
        driver.UntilScene("menu");
        driver.Wait(0.6f);
        if (driver.CanTap("ClaimGift")) Tap({"Close"});
    }
};

}  // namespace zentrix

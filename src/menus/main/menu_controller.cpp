/*
 * Prepares the menu's data and music, then opens and closes the side panels and keeps the red dots
 * up to date. Most dots are recomputed at start-up, when a goal is reached or when their panel
 * opens or closes, while the free video dot is polled each frame. Panels with work to do on
 * closing, such as the black market with its save, must be closed through their own method here
 * and not just switched off.
 */
#include "menus/main/menu_controller.h"

#include "battle/sound/sound_controller.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/platform/input.h"
#include "menus/gifts/gift_daily_panel.h"
#include "menus/goals/achievment_and_daily_quest_panel.h"
#include "menus/main/main_menu_controller.h"
#include "menus/shop/free_reward_video_panel.h"
#include "publisher/ads/ads.h"

namespace zentrix {
namespace {

constexpr Color kMemberTint{1, 0.92156863f, 0.015686275f, 1};

// Adds to what the player already has, so with isHack on, each start of this controller grants it
// again.
void GrantDevelopmentWealth() {
    DataUtils::AddCoinAndGame(100000, 1000);
    for (const char* hero : {"P2", "P1"}) DataUtils::TakeHeroPice(hero, 100);
}

}  // namespace

void MenuController::OnCreate() {
    instance = this;
    DataUtils::FillEquipmentData();
    DataUtils::FillAllStage();
    DataController::goalReached.Connect(*this, [this] { DisplayWarning(); });
}

void MenuController::OnFirstActivation() {
    FollowMusicSwitch(*auBG);
    SoundController::instance->DisplaySetting();
    // The flag is cleared even when no gift is waiting, because the exchange runs before the
    // second test. The banner is shown just when the gift panel does not open.
    if (std::exchange(DataParam::first, false) && DataParam::cantakegiftdaily) {
        giftDailyPanel->OpenMe();
    } else {
        Ads::Instance->ShowBanner(true);
    }
    DisplayWarning();
    CheckDisplayWarningPrimeAccount();
    if (DataController::instance->isHack) GrantDevelopmentWealth();
}

void MenuController::OnFrame(float) {
    warningvideoreward->SetActive(FreeRewardVideoPanel::HasRungsLeft());
    if (Input::Pressed(Key::O)) BtnOpenGiftDaily(true);
}

// Each by its own way out, since some save as they close.
void MenuController::CloseAll() const {
    // The checks keep a closed panel from playing a click sound or, for the black market, saving
    // for nothing.
    if (achievementAndDailyQuestPanel->IsActiveSelf()) achievementAndDailyQuestPanel->CloseMe();
    if (blackMarketpanel->IsActiveSelf()) BtnDisplayBlackMarket(false);
    if (PrimeAccountPanel->IsActiveSelf()) BtnDisplayPrimeAccount(false);
    if (giftDailyPanel->IsActiveSelf()) BtnOpenGiftDaily(false);
    freeRewardVideoPanel->Close();
}

void MenuController::DisplayWarning() const {
    warningAchievment->SetActive(DataController::instance->CheckWarningAchievement());
    warningDailyQuest->SetActive(DataController::instance->CheckWarningDailyQuest());
    // Has to follow the two lines above, since CheckWarningDisplay reads the state of the dots
    // they have just set.
    warningEvent->SetActive(CheckWarningDisplay());
    CheckWarningGiftDaily();
}

bool MenuController::CheckWarningDisplay() const {
    return warningAchievment->IsActiveSelf() || warningDailyQuest->IsActiveSelf();
}

void MenuController::CheckWarningGiftDaily() const {
    warningGiftDaily->SetActive(DataParam::cantakegiftdaily);
}

void MenuController::CheckDisplayWarningPrimeAccount() const {
    const PrimeAccountClass& account = DataController::primeAccout;
    primeText->color = account.isVIP ? kMemberTint : Button::kGreyed;
    // The dot goes out only for a member with both flags set; a member with takecoin but not
    // takegem still sees it, and so does a player who is no member.
    warningPrimeAccount->SetActive(!(account.isVIP && account.takecoin && account.takegem));
}

void MenuController::BtnOpenGiftDaily(bool open) const {
    MainMenuController::SoundClickButton();
    if (open) {
        giftDailyPanel->OpenMe();
    } else {
        giftDailyPanel->CloseMe();
    }
}

void MenuController::BtnDisplayPrimeAccount(bool open) const {
    MainMenuController::SoundClickButton();
    PrimeAccountPanel->SetActive(open);
    CheckDisplayWarningPrimeAccount();
    // The check above may have lit the dot, so it is put out after it while the panel is open.
    // Closing runs the check alone and brings the dot back if it is still due.
    if (open) warningPrimeAccount->SetActive(false);
}

void MenuController::BtnDisplayBlackMarket(bool open) const {
    MainMenuController::SoundClickButton();
    if (open) {
        DataController::instance->LoadDailyQuest();
    } else {
        // Changes made in the market are saved on the way out, so hiding the panel directly would
        // skip this.
        DataController::instance->SaveData();
    }
    blackMarketpanel->SetActive(open);
}

void MenuController::BtnDisplayFreeRewardVideoPanel(bool open) const {
    freeRewardVideoPanel->SetActive(open);
    if (!open) MainMenuController::SoundClickButton();
}

}  // namespace zentrix

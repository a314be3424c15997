/*
 * Runs the main menu: it keeps the counters and the avatar in step with the player's data, opens
 * and closes the full screens, and owns the way every menu screen shows a notice. Start-up is
 * split between connecting to the data, resetting the view at each switch-on, and one-time work
 * such as click handlers and pending requests. Panels are filled first and switched on last. The
 * single pop-up manager is shared by notices and the starter pack, so its type and contents have
 * to be set before it is shown.
 */
#include "menus/main/main_menu_controller.h"

#include <fmt/core.h>

#include "battle/settings/popup_setting.h"
#include "battle/sound/sound_controller.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/storage/store.h"
#include "menus/gifts/daily_gift.h"
#include "menus/goals/achievment_and_daily_quest_panel.h"
#include "menus/heroes/panel_heroes.h"
#include "menus/items/item_views.h"
#include "menus/items/popup_item_infomation.h"
#include "menus/main/menu_controller.h"
#include "menus/popups/panel_anim_reward.h"
#include "menus/popups/popup_manager.h"
#include "menus/shop/game_iap_manager.h"
#include "menus/shop/popup_starter_pack.h"
#include "menus/shop/shop_manager.h"
#include "menus/stages/stage_manager.h"
#include "publisher/ads/ads.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

// A counter jumps when it changes: many rewards show nowhere else.
void ShowAmount(Text& counter, int amount) {
    const std::string text = DataUtils::FormatAmount(amount);
    // The formatted texts are compared, not the amounts, so a change that the format hides causes
    // no jump. This has to come before SetText, which would make the two equal.
    if (text != counter.GetText()) counter.Object().Get<PopIn>()->Restart();
    counter.SetText(text);
}

}  // namespace

void MainMenuController::OnCreate() {
    // Set first, since ShowNotice and other screens reach this controller through Instance.
    Instance = this;
    DataUtils::InitSpriteData(DataController::instance->allSpriteData);
    DataUtils::walletChanged.Connect(*this, [this] { UpdateCoinAndGem(); });
    // Hidden until ChangeRemoveAds decides whether the offer still applies.
    removeAdsBtn->SetActive(false);
    startPackBtn->SetActive(!PopupStarterPack::IsTaken());
}

// Each switch-on returns to the plain main screen, whatever was open when the menu was left.
void MainMenuController::OnSwitchedOn() {
    UpdateCoinAndGem();
    HideAllPanel();
    UpdateStageImage();
}

void MainMenuController::OnFirstActivation() {
    // Connects the click handlers, so it belongs in the one-time step: a second run would make one
    // tap act twice.
    InitButtonStage();
    InitStageEffect(DataUtils::GetStageIndex());
    if (DataParam::showstarterpack && !PopupStarterPack::IsTaken()) ShowStarterPack();
    // The exchange clears the request as it reads it, so the hero screen opens once for each
    // request and not again on the next visit to the menu. The gear request below works the same
    // way.
    if (std::exchange(Ads::Instance->showHeroPanel, false)) {
        Log::Info("ShowHeroTab");
        ShowHeroTab();
    }
    if (std::exchange(Ads::Instance->showGearPanel, false)) ShowEquipment();
    OnChangeCharAvarta(DataUtils::HeroIndex());
}

void MainMenuController::OnFrame(float) {
    dailyGiftBtn->SetActive(!DataUtils::IsClaimReward());
    TellOfSave();
    // A reward on its way would open its panel over a screen that is gone.
    if (!Input::Pressed(Key::Escape) || MenuController::instance->panelAnimReward->IsActiveSelf()) return;
    // MenuController closes the panels it keeps, and HideAllPanel those of this class except the
    // book and the daily gift, which is why these two are closed separately.
    MenuController::instance->CloseAll();
    HideAllPanel();
    bookPanel->SetActive(false);
    dailyGift->HideDailyGiftPanel();
}

void MainMenuController::SoundClickButton() {
    PlaySound(soundGame::soundbtnclick);
}

void MainMenuController::UpdateCoinAndGem() const {
    ShowAmount(*txtCoins, DataUtils::playerInfo.coins);
    ShowAmount(*txtGems, DataUtils::playerInfo.gems);
}

void MainMenuController::OnChangeCharAvarta(int index) const {
    txtPlayerName->SetText(DataUtils::Hero(index)->name);
    // Levels count from 0 and stars from 1, so a hero at level 0 shows one star.
    heroStars.Set(DataUtils::Hero(index)->level + 1);
    imgChar->SetSprite(index == 0 ? "menu/island/avatar_male" : "menu/island/avatar_female");
}

void MainMenuController::HideAllPanel() const {
    gPanelUIButton->SetActive(true);
    gPanelStage->SetActive(false);
    gPanelHeroes->SetActive(false);
    shopManager->HideShop();
    equipmentManager->SetActive(false);
    pItemInfo->HidePopup();
    popManager->ClosePopup();
    HideConfirmPanel();
}

void MainMenuController::BackToMain(SceneObject& panel) const {
    panel.SetActive(false);
    Ads::Instance->ShowBanner(true);
    gPanelUIButton->SetActive(true);
}

void MainMenuController::BackToMainFromHero(SceneObject& panel) const {
    const int shown = gPanelHeroes->_indexChoose;
    Log::Info("_indexChoose: {}", shown);
    Log::Info("{}", DataUtils::Hero(shown)->isUnlock);
    // A locked hero can be looked at but not chosen: leaving the screen on one keeps the earlier
    // choice and saves nothing.
    if (DataUtils::Hero(shown)->isUnlock) {
        DataUtils::SetHeroIndex(shown);
        DataUtils::SaveAllHero();
    }
    panel.SetActive(false);
    gPanelUIButton->SetActive(true);
}

void MainMenuController::ShowMapNotify(std::string mess, bool addBtn, std::string_view addText,
                                       Callback<> addAction) const {
    // Closing first ends any pop-up still showing, so the switch-on at the end starts afresh with
    // the new contents.
    popManager->ClosePopup();
    popManager->pType = PopupManager::POPUP_TYPE::MAP_NOTI;
    popManager->mess_ = std::move(mess);
    popManager->addBtn = addBtn;
    // The button's text and action are replaced even when addBtn is false, so nothing of an
    // earlier offer, such as a chapter unlock, stays behind.
    popManager->addBtnText->SetText(addText);
    popManager->addAction = std::move(addAction);
    popManager->SetActive(true);
}

// What became of the save waits until no pop-up is open: it must not take the place of an offer or of another notice.
// A failure is told once a process: the game goes on trying, and the player may want to free some room meanwhile.
void MainMenuController::TellOfSave() const {
    if (popManager->IsActiveSelf()) return;
    // The test asks whether there is a notice, not whether the number is above zero: a notice
    // carrying 0 still enters and gets the second wording. If a failure is pending too, it is not
    // taken here and waits until this pop-up has closed.
    if (const std::optional<std::size_t> carried = Store::Get().TakeSetAsideNotice()) {
        ShowMapNotify(*carried > 0 ? fmt::format("存档已损坏并已另行保留，\n其中 {} 项数据已恢复", *carried)
                                   : "存档已损坏并已另行保留，\n数据无法恢复，游戏将从头开始");
    } else if (Store::Get().TakeFailureNotice()) {
        ShowMapNotify("存档失败，稍后会自动重试");
    }
}

void MainMenuController::ShowCraftItem(const ItemData& item, std::string_view title) const {
    txtConfirmTitle->SetText(title);
    ShowItem(bouderConfirm, item);
    nameRewardText->SetText(item.itemName);
    nameRewardText->color = GetColorByItem(item.Rarity());
    gConfirmPanel->SetActive(true);
}

void MainMenuController::ShowStarterPack() const {
    SoundClickButton();
    popManager->pType = PopupManager::POPUP_TYPE::STARTER_PACK;
    popManager->SetActive(true);
    // Clears the request that OnFirstActivation checks, so the pack does not open by itself again
    // until something sets it anew.
    DataParam::showstarterpack = false;
}

void MainMenuController::ShowHeroTab() const {
    SoundClickButton();
    gPanelUIButton->SetActive(false);
    gPanelHeroes->SetActive(true);
}

void MainMenuController::ShowEquipment() const {
    SoundClickButton();
    equipmentManager->SetActive(true);
}

void MainMenuController::ShowShop(int tab) const {
    SoundClickButton();
    // The shop can be asked for while the equipment screen is open, so that one makes way. The tab
    // is chosen before the shop is switched on.
    equipmentManager->SetActive(false);
    shopManager->ChooseTab(tab);
    shopManager->SetActive(true);
}

void MainMenuController::ShowSetting() {
    SoundClickButton();
    PopupSetting::Instance->ShowPanelSetting();
}

void MainMenuController::OpenBookPanel() const {
    SoundClickButton();
    bookPanel->SetActive(true);
}

void MainMenuController::BtnOpenAchievementAndDailyQuest() {
    MenuController::instance->achievementAndDailyQuestPanel->DisPlayMe(0);
}

void MainMenuController::WatchAds() const {
    // The coins are given in the callback, not here, so asking for the video alone changes nothing
    // in the wallet.
    Ads::Instance->ShowRewardVideo({*this, [] { DataUtils::AddCoinAndGame(kVideoCoins, 0); }});
}

void MainMenuController::BuyRemoveAds() {
    SoundClickButton();
    // This just starts the purchase; the button keeps its state until ChangeRemoveAds runs.
    GameIAPManager::Instance->BuyProduct(kDonation.id);
}

void MainMenuController::ChangeRemoveAds() const {
    removeAdsBtn->SetActive(!DataUtils::HasRemoveAds());
}

}  // namespace zentrix

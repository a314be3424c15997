/*
 * Offers the starter pack in return for a video and grants it once. BuyPack starts the video with
 * Take as its callback; Take stores the key, has GameIAPManager grant the pack, and removes the
 * offer from the main menu. IsTaken looks for the stored key, whose presence counts and not its
 * value.
 */
#include "menus/shop/popup_starter_pack.h"

#include "engine/storage/store.h"
#include "menus/main/main_menu_controller.h"
#include "menus/popups/popup_manager.h"
#include "menus/shop/game_iap_manager.h"
#include "menus/shop/products.h"
#include "menus/video_button.h"
#include "publisher/ads/ads.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

constexpr auto kTakenKey = "BuyStarterPack";

void Take() {
    // A second video could finish after the first has paid; the key keeps it from granting the
    // pack again.
    if (PopupStarterPack::IsTaken()) return;
    // Noted first, so that the flush which stores the weapon stores this too.
    Store::Get().SetInt(kTakenKey, 1);
    GameIAPManager::Instance->BuyProduct(kStarterPack.id);
    MainMenuController::Instance->HideStarterPack();
}

}  // namespace

PopupStarterPack& PopupStarterPack::Build(PopupManager& popups) {
    const Modal modal = AddModal(popups.Object(), "StarterPackOffer", "新手礼包", {940, 520});
    auto& self = modal.root.Add<PopupStarterPack>();
    self.popups_ = &popups;
    modal.close.onClick.Connect(self, [&popups] { popups.ClosePopup(); });

    SceneObject& stand = AddImage(modal.body, "Stand", {-270, 50, 320, 290}, "card_violet").Object();
    AddSunburst(stand, {0, 14, 250, 250}, palette::kWhite);
    self.picture_ = &AddIcon(stand, "Weapon", {0, 30, 230, 200});
    self.picture_->Object().Add<Sway>(Swing{.seconds = 2.4f, .move = {0, 6}, .tilt = 2});
    AddImage(stand, "Banner", {0, -100, 290, 50}, "banner_navy");
    self.tmpWPName = &AddLabel(stand, "Name", {0, -98, 250, 40}, "", 30);

    self.stats = ShowItemInfo(modal.body, {170, 112, 512, 168}, 2);
    // The amounts come from kStarterPack, so the tiles show what GameIAPManager pays: 3000 coins
    // and 5 health packs.
    const auto extra = [&modal](float x, const char* icon, int amount) {
        SceneObject& card = AddImage(modal.body, "Extra", {x, -38, 252, 112}, "card").Object();
        AddAmount(card, "Amount", {0, 4, 224, 58}, icon, "+" + DataUtils::FormatAmount(amount));
    };
    extra(40, "coin", kStarterPack.coins);
    extra(300, "health_pack", kStarterPack.healthPacks);
    OnClick(AddVideoButton(modal.body, "TakePack", {0, -166, 360, 88}, "免费领取"), self, &PopupStarterPack::BuyPack);
    return self;
}

bool PopupStarterPack::IsTaken() {
    return Store::Get().Has(kTakenKey);
}

// Needs the picture and the texts that Build sets. Id and level are the ones GameIAPManager
// grants, so the offer shows the weapon the player gets.
void PopupStarterPack::InitWeaponInfo() {
    const ItemData weapon = ItemData::Crafted(kStarterWeapon, eLevel::Normal);
    picture_->SetSprite(DataUtils::GetSpriteByName(weapon.id));
    tmpWPName->SetText("<color=#5DADE2>" + weapon.itemName + "</color>");
    stats.ShowInfo(weapon, StatStyle::plain);
}

void PopupStarterPack::BuyPack() {
    Ads::Instance->ShowRewardVideo({*this, Take});
    // Closes whether or not a reward follows. If Take does not run, the key stays unset and the
    // offer can still be taken.
    popups_->ClosePopup();
}

}  // namespace zentrix

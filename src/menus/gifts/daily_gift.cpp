/*
 * Draws a random item, shows it in a popup and hands out its pieces. PrepareData fills itemData_
 * and opens the panel, so it has to run before either claim button is of use. A plain claim closes
 * the panel and grants once; the doubled claim adds a second, equal grant that waits for the
 * video.
 */
#include "menus/gifts/daily_gift.h"

#include "data/data_utils.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "publisher/ads/ads.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

// Used both for the amount on the frame and for the amount granted, which keeps the two equal.
constexpr int kTotalPart = 2;

}  // namespace

DailyGift& DailyGift::Build(SceneObject& parent) {
    const Modal modal = AddModal(parent, "DailyGift", "每日礼物", {580, 500});
    auto& gift = modal.root.Add<DailyGift>();
    AddSunburst(modal.body, {0, 60, 330, 330});
    for (const float side : {-1.0f, 1.0f}) {
        // The side is -1 or 1, so the boxes stand at x = -176 and 176 and lean 12 degrees in
        // opposite directions.
        SceneObject& box = AddIcon(modal.body, "Box", {side * 176, 30, 96, 96}, "menu/icons/gift").Object();
        box.localRotation = -side * 12;
        box.Add<Sway>(Swing{.seconds = 1.8f, .move = {0, 6}, .phase = side / 4});
    }
    gift.frame_ = AddItemFrame(modal.body, "Item", {0, 66, 164, 164});
    gift.frame_.root->Add<PopIn>(0.15f);
    gift.txtItemName_ = &AddLabel(modal.body, "Name", {0, -58, 440, 46}, "", 36);

    gift.btnX2_ = &AddButton(modal.body, "TakeX2Gift", {124, -156, 232, 76}, "双倍领取", Hue::violet, "video");
    OnClick(*gift.btnX2_, gift, &DailyGift::TakeX2Gift);
    OnClick(AddButton(modal.body, "TakeDailyGift", {-124, -156, 232, 76}, "领取", Hue::green), gift,
            &DailyGift::TakeDailyGift);
    OnClick(modal.close, gift, &DailyGift::HideDailyGiftPanel);
    return gift;
}

void DailyGift::PrepareData() {
    const auto rarity = static_cast<eLevel>(Random::Index(kRarityCount));
    const auto kind = static_cast<eType>(Random::Index(kKindCount));
    itemData_ = ItemData::Pile(ItemId(kind, Random::Int(1, kModelCount)), rarity);
    ShowDailyGiftPanel();
}

void DailyGift::ShowDailyGiftPanel() {
    Log::Info("{}", itemData_.Kind() == eType::WEAPON ? "ShowWeapon Info" : "Show Item Info");
    ShowItem(frame_, itemData_, std::to_string(kTotalPart));
    txtItemName_->SetText(itemData_.itemName);
    txtItemName_->color = GetColorByItem(itemData_.Rarity());
    // Checked at each opening; without a video ready the plain claim still works.
    btnX2_->interactable = Ads::Instance->IsReadyRewardVideo();
    SetActive(true);
}

void DailyGift::Grant(const ItemData& gift) {
    DataUtils::TakeItem(gift.id, gift.Rarity(), kTotalPart);
    DataUtils::HasClaimReward();
}

void DailyGift::TakeDailyGift() {
    HideDailyGiftPanel();
    Grant(itemData_);
}

// The first half does not wait for the video.
void DailyGift::TakeX2Gift() {
    // The gift is copied into the callback, so its second half matches the first even if
    // PrepareData draws another item meanwhile. Together they come to 2 + 2 = 4 pieces.
    Ads::Instance->ShowRewardVideo({*this, [gift = itemData_] { Grant(gift); }});
    TakeDailyGift();
}

}  // namespace zentrix

/*
 * Lays out the seven-day calendar and handles the claim of today's gift. Opening reloads the gift
 * data before the tiles read it. Both claim buttons lead to Reward, which uses up the shared
 * cantakegiftdaily flag, has today's tile pay and then redraws the whole panel.
 */
#include "menus/gifts/gift_daily_panel.h"

#include "battle/sound/sound_controller.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "menus/gifts/gift_daily_bouder.h"
#include "menus/main/main_menu_controller.h"
#include "menus/main/menu_controller.h"
#include "menus/video_button.h"
#include "publisher/ads/ads.h"

namespace zentrix {

GiftDailyPanel& GiftDailyPanel::Build(SceneObject& parent) {
    const Modal modal = AddModal(parent, "Calendar", "七日签到", {1000, 630});
    auto& panel = modal.root.Add<GiftDailyPanel>();
    for (int day = 0; day < kGiftDays; ++day) {
        const int column = day % 3, row = day / 3;
        const Box small{-354.0f + 222 * column, 150.0f - 216 * row, 208, 202};
        // The first six days fill two rows of three. The seventh stands to their right, and its
        // height of 418 spans both rows: from 251 down to -167.
        const Box box = day == kGiftDays - 1 ? Box{333, 42, 250, 418} : small;
        panel.giftdailyBouder_.push_back(&GiftDailyBouder::Build(modal.body, day, box));
    }
    panel.btnClaim_ = &AddButton(modal.body, "ClaimGift", {-150, -226, 270, 78}, "领取", Hue::green);
    panel.btnClaimX2_ = &AddVideoButton(modal.body, "ClaimGiftX2", {150, -226, 270, 78}, "双倍领取");
    // Shares the place of the claim buttons; DisplayBegin shows either the buttons or this line.
    panel.resetText_ = AddAmount(modal.body, "Reset", {0, -226, 700, 42}, "clock", "今日已签到，明天再来吧").root;

    OnClick(*panel.btnClaim_, panel, &GiftDailyPanel::BtnClaim);
    OnClick(*panel.btnClaimX2_, panel, &GiftDailyPanel::BtnClaimX2);
    modal.close.onClick.Connect(panel, [] { MenuController::instance->BtnOpenGiftDaily(false); });
    return panel;
}

void GiftDailyPanel::OpenMe() {
    DataController::instance->LoadAgainGiftPanel();
    DisplayBegin();
    SetActive(true);
}

void GiftDailyPanel::DisplayBegin() {
    for (GiftDailyBouder* tile : giftdailyBouder_) tile->Display(DataParam::firsttimegiftdaily);
    btnClaim_->SetActive(DataParam::cantakegiftdaily);
    btnClaimX2_->SetActive(DataParam::cantakegiftdaily);
    resetText_->SetActive(!DataParam::cantakegiftdaily);
    MenuController::instance->CheckWarningGiftDaily();
}

void GiftDailyPanel::BtnClaim() {
    Reward(false);
    MenuController::instance->BtnOpenGiftDaily(false);
}

void GiftDailyPanel::BtnClaimX2() {
    if (!Ads::Instance->IsReadyRewardVideo()) return ShowNotice("视频不可用，请稍后再试");
    PlaySound(soundGame::soundbtnclick);
    // The reward comes from the callback, and the panel stays open, unlike after a plain claim.
    Ads::Instance->ShowRewardVideo({*this, [this] { Reward(true); }});
}

void GiftDailyPanel::Reward(bool doubled) {
    // The flag is cleared before paying, so a second call pays nothing and the tile no longer
    // marks itself as today's when it redraws.
    if (!std::exchange(DataParam::cantakegiftdaily, false)) return;
    giftdailyBouder_.at(DataParam::currentGiftDaily)->Grant(doubled ? 2 : 1);
    DisplayBegin();
}

}  // namespace zentrix

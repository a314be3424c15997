/*
 * Builds one tile of the gift calendar, shows its state and pays its gift. The state is shared:
 * DataController::giftDaily holds what each day gives and whether it was claimed, and DataParam
 * says which day is current and whether it can still be taken. Display turns that into visible
 * parts, and Grant changes it and calls Display again. A missed day reaches Grant through the
 * video button and Reclaim.
 */
#include "menus/gifts/gift_daily_bouder.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "menus/items/item_views.h"
#include "menus/video_button.h"
#include "publisher/ads/ads.h"
#include "widgets/motion.h"

namespace zentrix {

GiftDailyBouder& GiftDailyBouder::Build(SceneObject& parent, int day, Box box) {
    const bool last = day == kGiftDays - 1;
    SceneObject& card = AddImage(parent, fmt::format("Day{}", day), box, last ? "card_gold" : "card").Object();
    auto& tile = card.Add<GiftDailyBouder>();
    tile.index_ = day;

    // Positions count from the middle of the card, so the amount sits below the frame: for 108 at
    // -54 - 17 = -71, for the last day's 170 at -85 - 36 = -121.
    const float side = last ? 170 : 108;
    if (last) AddSunburst(card, {0, 0, box.w - 10, box.w - 10}, palette::kWhite);
    tile.todayCard_ = &AddImage(card, "TodayCard", {0, 0, box.w, box.h}, "card_green").Object();
    AddSunburst(*tile.todayCard_, {0, 0, 196, 196}, palette::kWhite);
    tile.frame_ = AddItemFrame(card, "Gift", {0, -2, side, side});
    tile.rewardText_ = &AddLabel(card, "Amount", {0, -side / 2 - (last ? 36 : 17), box.w - 30, 40}, "", last ? 40 : 28);

    Image& done = AddImage(card, "Done", {0, 0, box.w - 8, box.h - 8}, "rounded");
    done.color = palette::kInk.WithAlpha(0.6f);
    tile.doneObj_ = &done.Object();
    AddIcon(*tile.doneObj_, "Check", {0, 0, 90, 90}, "check");
    tile.selectBouder_ = &AddImage(card, "Today", {0, 0, box.w + 18, box.h + 18}, "selection").Object();
    tile.selectBouder_->Add<Sway>(Swing{.grow = 0.015f});
    SceneObject& banner = AddImage(card, "Banner", {0, box.h / 2 - 20, 150, 40}, "banner_orange").Object();
    AddLabel(banner, "Day", {0, 1, 120, 32}, fmt::format("第{}天", day + 1), 24);

    tile.reclaimbtn_ =
        &AddIconButton(card, fmt::format("Reclaim{}", day), {box.w / 2 - 44, -4, 68, 68}, "video", Hue::violet, "补领");
    tile.reclaimbtn_->Object().Add<NeedsVideo>();
    // Reclaim runs from the video's callback, not from the click itself.
    tile.reclaimbtn_->onClick.Connect(tile, [&tile] {
        Ads::Instance->ShowRewardVideo({tile, [&tile] { tile.Reclaim(); }});
    });
    return tile;
}

void GiftDailyBouder::Display(bool firstCycle) {
    const GiftDaily& gift = DataController::giftDaily[index_];
    const GiftKind kind = GiftKindOfDay(index_);
    switch (kind) {
        case GiftKind::coins: frame_.Show("", "coin"); break;
        case GiftKind::gems: frame_.Show("", "gem"); break;
        case GiftKind::healthPacks: frame_.Show("", "health_pack"); break;
        case GiftKind::heroPieces: ShowPieces(frame_, gift.nameReward, eLevel::Rare); break;
        // The first cycle shows these pieces as Rare, later ones as Legendary.
        case GiftKind::itemPieces:
            ShowPieces(frame_, gift.nameReward, firstCycle ? eLevel::Rare : eLevel::Legendary);
            break;
    }
    const bool pieces = kind == GiftKind::heroPieces || kind == GiftKind::itemPieces;
    rewardText_->SetText(fmt::format("{}{}", pieces ? "x" : "", gift.numberReward));
    doneObj_->SetActive(gift.isDone);
    // Today's tile stays marked only while its gift can be taken, so whoever claims it must clear
    // cantakegiftdaily before calling Display.
    selectBouder_->SetActive(index_ == DataParam::currentGiftDaily && DataParam::cantakegiftdaily);
    todayCard_->SetActive(selectBouder_->IsActiveSelf());
    // With day 3 current, the unclaimed tiles among 0, 1 and 2 get the button. Today's own tile
    // never does, as its index is not below the current day.
    reclaimbtn_->SetActive(index_ < DataParam::currentGiftDaily && !gift.isDone);
    // The gift makes room for that button.
    frame_.root->localPosition.x = rewardText_->Object().localPosition.x = reclaimbtn_->IsActiveSelf() ? -36 : 0;
}

void GiftDailyBouder::Grant(int times) {
    // Taken by reference, since setting isDone has to reach the shared table.
    GiftDaily& gift = DataController::giftDaily[index_];
    // Marked first: coins may complete a quest, and that saves everything.
    if (std::exchange(gift.isDone, true)) return;
    // A reward of 50 taken twice over pays 100 in a single call.
    const int amount = gift.numberReward * times;
    switch (GiftKindOfDay(index_)) {
        case GiftKind::coins: DataUtils::AddCoinAndGame(amount, 0); break;
        case GiftKind::gems: DataUtils::AddCoinAndGame(0, amount); break;
        case GiftKind::healthPacks: DataUtils::AddHPPack(amount); break;
        case GiftKind::heroPieces: DataUtils::TakeHeroPice(gift.nameReward, amount); break;
        case GiftKind::itemPieces: DataUtils::TakeItem(gift.nameReward, gift.eLevel, amount); break;
    }
    // Shows the check and takes the reclaim button away, now that isDone is set.
    Display(DataParam::firsttimegiftdaily);
}

}  // namespace zentrix

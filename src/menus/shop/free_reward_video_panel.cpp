/*
 * Shows the ladder of free rewards and pays one rung for a watched video.
 * DataParam::indexRewardVideo is the whole progress: it counts the rungs taken and is also the
 * index of the next one. Click starts the video, Reward moves the index and pays, and Display
 * redraws the cards from it.
 */
#include "menus/shop/free_reward_video_panel.h"

#include <fmt/core.h>

#include "data/data_param.h"
#include "data/data_utils.h"
#include "menus/main/main_menu_controller.h"
#include "menus/main/menu_controller.h"
#include "menus/video_button.h"
#include "publisher/ads/ads.h"
#include "widgets/motion.h"

namespace zentrix {

FreeRewardVideoPanel& FreeRewardVideoPanel::Build(SceneObject& parent) {
    const Modal modal = AddModal(parent, "FreeRewards", "免费奖励", {960, 500});
    auto& self = modal.root.Add<FreeRewardVideoPanel>();
    modal.close.onClick.Connect(self, [] { MenuController::instance->BtnDisplayFreeRewardVideoPanel(false); });
    AddText(modal.body, "Hint", {0, 168, 800, 36}, "每看一个视频领取下一份奖励，每天重新开始", 26, palette::kMist);

    // Indexed by FreeReward::Type, so the order must follow that enum: gems, coins, health packs.
    constexpr std::array kIcons{"gem", "coin", "health_pack"};
    SceneObject& row = AddGrid(modal.body, "Rungs", {0, 22}, {160, 220}, {16, 0}).Object();
    for (const FreeReward& reward : freeReward) {
        Image& card = AddImage(row, "Rung", {0, 0, 160, 220}, "card_blue");
        SceneObject& rung = card.Object();
        SceneObject& next = AddSunburst(rung, {0, 10, 156, 156}, palette::kWhite).Object();
        // The card is already a child of the row here, so the count starts at 1.
        AddLabel(rung, "Step", {0, 82, 130, 30}, fmt::format("第{}份", row.ChildCount()), 24);
        AddIcon(rung, "Icon", {0, 10, 84, 84}, kIcons[reward.type]);
        AddLabel(rung, "Amount", {0, -66, 136, 40}, DataUtils::FormatAmount(reward.numberReward), 34);
        SceneObject& taken = AddIcon(rung, "Taken", {24, -4, 84, 74}, "check").Object();
        taken.Add<PopIn>();
        self.rungs_.push_back({&card, &next, &taken});
    }
    self.btnvideo_ = &AddVideoButton(modal.body, "WatchVideo", {0, -156, 340, 88}, "观看视频");
    OnClick(*self.btnvideo_, self, &FreeRewardVideoPanel::Click);
    return self;
}

bool FreeRewardVideoPanel::HasRungsLeft() {
    return DataParam::indexRewardVideo < std::ssize(freeReward);
}

void FreeRewardVideoPanel::Click() {
    MainMenuController::SoundClickButton();
    if (!HasRungsLeft()) return ShowNotice("今日次数用完，请明天再来领取！");
    // The index is read when the callback runs, not at the click.
    Ads::Instance->ShowRewardVideo({*this, [this] { Reward(DataParam::indexRewardVideo); }});
}

void FreeRewardVideoPanel::Reward(int index) {
    // Asked again because the index may have moved since the click; at 5 the array access below
    // would throw.
    if (!HasRungsLeft()) return;
    // Moved on first: paying coins may reach a quest's goal, which saves the game.
    ++DataParam::indexRewardVideo;
    const auto [type, amount] = freeReward.at(index);
    if (type == FreeReward::kHealthPacks) DataUtils::AddHPPack(amount);
    if (type == FreeReward::kCoins) DataUtils::AddCoinAndGame(amount, 0);
    if (type == FreeReward::kGems) DataUtils::AddCoinAndGame(0, amount);
    // Opens the panel if it was closed in the meantime. Display follows in case the panel was on
    // already.
    SetActive(true);
    Display();
}

void FreeRewardVideoPanel::Display() {
    const int next = DataParam::indexRewardVideo;
    for (int i = 0; i < std::ssize(rungs_); ++i) {
        // With next = 2, cards 0 and 1 are grey, 2 is gold and the others blue. With next = 5 all
        // five are grey.
        rungs_[i].card->SetSprite(KitSprite(i < next ? "card_grey" : i == next ? "card_gold" : "card_blue"));
        rungs_[i].next->SetActive(i == next);
        rungs_[i].taken->SetActive(i < next);
    }
    SetHue(*btnvideo_, HasRungsLeft() ? Hue::violet : Hue::grey);
}

}  // namespace zentrix

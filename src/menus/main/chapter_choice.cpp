/*
 * Turns a tap on a chapter card into an opened chapter, a video offer to unlock it or a "coming
 * soon" notice, and redraws the cards from the player's progress. Chapters count from 1, while
 * cards and the stage index count from 0. A tap first sets the stage panel's title, then
 * ChooseStage picks the way on; the unlock callback goes through the same OpenStage as a plain
 * tap.
 */
#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_utils.h"
#include "engine/core/log.h"
#include "menus/main/main_menu_controller.h"
#include "menus/stages/stage_manager.h"
#include "publisher/ads/ads.h"

namespace zentrix {
namespace {

// Stars never open a chapter; they only choose the wording.
std::string WhyLocked(int stage) {
    const auto starsIn = [](int mode) { return DataUtils::CalculateStageStar(DataUtils::StagesOf(mode)); };
    const int need = stage == kChapterCount ? DataUtils::STAR_UNLOCK_STAGE3 : DataUtils::STAR_UNLOCK_STAGE2;
    const int have = starsIn(NORMAL) + starsIn(HARD);
    // Enough stars leave just the previous chapter to finish, so the star figures are dropped from
    // the text.
    if (have >= need) return fmt::format("你需要完成阶段 {}", stage - 1);
    return fmt::format("完成阶段 {} 并且 \n 获得 {}个星星来解锁. \n\n\n 你已有<color=yellow>{}个</color>星星",
                       stage - 1, need, have + starsIn(SUPERHARD));
}

}  // namespace

void MainMenuController::InitButtonStage() {
    for (int i = 0; i < std::ssize(buttonStages); ++i) {
        buttonStages[i].button->onClick.Connect(*this, [this, i] {
            ActiveStage(kChapterNames[i]);
            ChooseStage(i + 1);
        });
    }
}

void MainMenuController::ActiveStage(std::string_view name) const {
    gPanelStage->txtStageName->SetText(name);
}

void MainMenuController::ChooseStage(int stage) {
    SoundClickButton();
    if (stage > kChapterCount) return ShowMapNotify("敬请期待");
    // Chapter 3 needs a stage index of at least 2; isHack skips this test but not the one above.
    if (DataUtils::GetStageIndex() < stage - 1 && !DataController::instance->isHack) return RefuseStage(stage);
    OpenStage(stage);
}

void MainMenuController::RefuseStage(int stage) {
    const Callback<> unlock(*this, [this, stage] {
        Ads::Instance->ShowBanner(true);
        OpenStage(stage);
        // Progress must rise before the redraw, because UpdateStageImage reads the stage index
        // again.
        DataUtils::StageIncrease(stage);
        UpdateStageImage();
    });
    Ads::Instance->ShowBanner(false);
    ShowMapNotify(WhyLocked(stage), true, "观看广告直接解锁",
                  {*this, [unlock] { Ads::Instance->ShowRewardVideo(unlock); }});
}

void MainMenuController::OpenStage(int stage) {
    stageSelected = stage;
    gPanelUIButton->SetActive(false);
    // Off and on again, so the panel is switched on afresh even if it was already showing;
    // stageSelected is set by then.
    gPanelStage->SetActive(false);
    gPanelStage->SetActive(true);
    InitStageEffect(stage - 1);
}

void MainMenuController::UpdateStageImage() const {
    Log::Info("StageIndex {0}", DataUtils::GetStageIndex());
    constexpr std::array kLockedHints{"", "通关阶段一后解锁", "通关阶段二后解锁", "新的冒险即将开启"};
    for (int i = 0; i < std::ssize(buttonStages); ++i) {
        const ChapterCard& card = buttonStages[i];
        // With a stage index of 1, cards 0 and 1 pass the first test and card 2 fails it. Cards
        // from kChapterCount on stay closed whatever the progress, and show no lock either.
        const bool open = i <= DataUtils::GetStageIndex() && i < kChapterCount;
        card.frame->SetSprite(open ? "menu/island/card_open" : "menu/island/card_locked");
        card.pin->SetSprite(open ? "menu/island/pin_open" : "menu/island/pin_locked");
        card.hint->SetText(open ? "点击出战" : kLockedHints[i]);
        card.hint->color = open ? palette::kBrown : palette::kMist;
        card.lock->SetActive(!open && i < kChapterCount);
    }
}

void MainMenuController::InitStageEffect(int card) const {
    gStageEffect->SetParent(&buttonStages.at(card).pin->Object());
}

}  // namespace zentrix

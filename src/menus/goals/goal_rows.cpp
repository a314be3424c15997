/*
 * Shows goals as rows and pays their rewards, with one base class for the layout and the claim,
 * and two subclasses for where the data lives. Read turns a daily quest or an achievement into a
 * common Goal, which DisplayMe draws and Claim pays from. MarkClaimed writes the claim back to the
 * saved data. LayOut has to run before anything else, since it creates the widgets that DisplayMe
 * fills.
 */
#include "menus/goals/goal_rows.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/core/log.h"

namespace zentrix {
namespace {

// Indexed by reward kind counted from kRewardGems, so the order here must follow that of the
// kinds.
constexpr std::array kRewardIcons{"gem", "coin", "health_pack"};

// Indexed by the quest's number, not by its slot in today's list. An entry left out would compile
// and leave a null pointer at the end.
constexpr std::array<const char*, kQuestCount> kQuestIcons{
    "ui/weapons/W1", "menu/meta/grenade", "star_on",         "menu/meta/boss",   "menu/meta/flag",  "menu/meta/upgrade",
    "coin",          "menu/meta/medal",   "menu/meta/combo", "menu/meta/shield", "menu/icons/tasks"};

constexpr std::array<const char*, kAchievementCount> kAchievementIcons{
    "ui/weapons/W1",  "ui/weapons/W4",        "ui/weapons/W2",      "menu/meta/grenade", "menu/meta/combo",
    "menu/meta/flag", "menu/meta/trophy",     "menu/meta/shield",   "menu/meta/tree",    "menu/meta/flask",
    "menu/meta/boss", "menu/workshop/hammer", "menu/icons/calendar"};

SceneObject& AddRow(SceneObject& list, int index) {
    return AddImage(list, std::to_string(index + 1), {0, 0, GoalRow::kSize.x, GoalRow::kSize.y}, "card").Object();
}

}  // namespace

void GoalRow::LayOut(int index, std::string claimName) {
    index_ = index;
    SceneObject& row = Object();
    icon_ = &AddIcon(AddImage(row, "Badge", {-420, 2, 72, 68}, "well_paper").Object(), "Icon", {0, 0, 60, 60});
    desText_ = &AddText(row, "Description", {-130, 19, 480, 32}, "", 25, palette::kBrown, Align::Left);
    processBar_ = AddBar(row, "Progress", {-150, -15, 440, 26});

    rewardObj_ = &AddImage(row, "Reward", {204, 2, 170, 66}, "well_paper").Object();
    reward_ = AddAmount(*rewardObj_, "Amount", {0, 11, 156, 36}, "coin");
    AddText(*rewardObj_, "ExpLabel", {-31, -19, 70, 22}, "经验", 18, palette::kBrown, Align::Right);
    expText_ = &AddText(*rewardObj_, "Exp", {45, -19, 70, 22}, "", 18, palette::kBrown, Align::Left);
    btnClaim_ = &AddButton(row, std::move(claimName), {380, 2, 152, 66}, "领取");
    doneObj_ = AddAmount(row, "Done", {370, 2, 170, 38}, "check", "已完成").root;
    OnClick(*btnClaim_, *this, &GoalRow::Claim);
}

void GoalRow::DisplayStart(const Goal& goal) const {
    icon_->SetSprite(KitSprite(goal.icon));
    desText_->SetText(goal.name.empty() ? goal.description
                                        : fmt::format("<color=#d9480f>{}</color>  {}", goal.name, goal.description));
    // Without a bar beneath it the description moves down from 19 to 2, near the middle of the
    // row.
    desText_->Object().localPosition.y = goal.hasBar ? 19 : 2;
    processBar_.root->SetActive(goal.hasBar);
}

void GoalRow::DisplayMe() {
    const Goal goal = Read();
    DisplayStart(goal);
    processBar_.Set(goal.current, goal.target);
    reward_.icon->SetSprite(KitSprite(kRewardIcons.at(goal.rewardKind - kRewardGems)));
    reward_.text->SetText(DataUtils::FormatAmount(goal.reward));
    expText_->SetText(std::to_string(goal.exp));

    rewardObj_->SetActive(!goal.isDone);
    btnClaim_->SetActive(!goal.isDone);
    doneObj_->SetActive(goal.isDone);
    // Grey is just a colour: the button can still be pressed, and Claim turns the press away.
    SetHue(*btnClaim_, goal.isPass ? Hue::green : Hue::grey);
    if (goal.isDone) {
        Object().SetSiblingIndex(Object().Parent()->ChildCount() - 1);
    } else if (goal.isPass) {
        // Each waiting row goes to the very top, so of several refreshed in turn the last one ends
        // up first.
        Object().SetSiblingIndex(0);
    }
    SetActive(true);
}

void GoalRow::Claim() {
    // This copy is taken before MarkClaimed, which may move an achievement to its next level;
    // reading afterwards would give that level's reward.
    const Goal goal = Read();
    if (!goal.isPass || goal.isDone) return;
    // Gives the reward for the matching kind and 0 for the others: a goal worth 500 coins adds 0
    // health packs, 500 coins and 0 gems.
    const auto amountOf = [&goal](RewardKind kind) { return goal.rewardKind == kind ? goal.reward : 0; };
    MarkClaimed();
    DataUtils::AddHPPack(amountOf(kRewardHealthPacks));
    DataUtils::AddCoinAndGame(amountOf(kRewardCoins), amountOf(kRewardGems));
    // Raised last, so listeners that redraw see both the claim and the payment.
    claimed.Raise();
}

DailyQuestBouder& DailyQuestBouder::Build(SceneObject& list, int slot) {
    auto& row = AddRow(list, slot).Add<DailyQuestBouder>();
    row.LayOut(slot, fmt::format("ClaimQuest{}", slot));
    return row;
}

GoalRow::Goal DailyQuestBouder::Read() const {
    // The slot leads to a quest number through today's list. A slot beyond that list throws, so
    // the panel hides such rows instead of displaying them.
    const int index = DataController::saveIndexQuest.at(index_);
    const DailyQuest& quest = DataController::allSaveDailyQuest[index];
    return {kQuestIcons[index],
            "",
            quest.MissionContent,
            quest.currentNumber,
            quest.Soluong,
            quest.RewardsType,
            quest.SoLuongRewards,
            quest.EXP,
            quest.isPass,
            quest.isDone,
            index != kQuestAllOthers};
}

void DailyQuestBouder::MarkClaimed() {
    DailyQuest& quest = DataController::allSaveDailyQuest[DataController::saveIndexQuest.at(index_)];
    quest.isPass = false;
    quest.isDone = true;
    // With five quests and a count from zero, the first four claims go to the check below, and the
    // fifth advances the achievement instead.
    if (++DataParam::countdonedailyquest == std::ssize(DataController::saveIndexQuest)) {
        DataController::instance->DoAchievement(kAchieveAllQuests, 1);
    } else {
        DataController::instance->CheckDoneAllDailyQuest();
    }
}

AchievementBouder& AchievementBouder::Build(SceneObject& list, int index) {
    auto& row = AddRow(list, index).Add<AchievementBouder>();
    row.LayOut(index, fmt::format("ClaimAchievement{}", index));
    return row;
}

GoalRow::Goal AchievementBouder::Read() const {
    const Achievement& row = DataController::instance->allAchievement[index_];
    const SaveAchievement& progress = DataController::saveAllAchievement[index_];
    // Levels count from 1 and the tables from 0, so level 1 reads maxNumber[0].
    const int level = progress.currentLevel - 1;
    std::string description = row.NoiDung;
    // The first "xx" in the text stands for the target: if the level needs 50, it becomes "50". A
    // text without it is left as it is.
    if (const auto at = description.find("xx"); at != std::string::npos) {
        description.replace(at, 2, std::to_string(row.maxNumber[level]));
    }
    return {kAchievementIcons[index_],
            row.Name,
            description,
            progress.currentNumber,
            row.maxNumber[level],
            row.typeReward[level],
            row.maxNumberReward[level],
            row.expReward[level],
            progress.isPass,
            progress.isDone};
}

void AchievementBouder::MarkClaimed() {
    SaveAchievement& progress = DataController::saveAllAchievement[index_];
    progress.isPass = false;
    // Compared before the level is raised. With three levels, a claim at level 3 finishes the
    // achievement and leaves the level at 3, so Read still finds a valid entry; a claim at level 2
    // moves on to 3 with its progress back at 0.
    progress.isDone = progress.currentLevel == std::ssize(DataController::instance->allAchievement[index_].maxNumber);
    if (!progress.isDone) {
        ++progress.currentLevel;
        progress.currentNumber = 0;
    }
    Log::Info("LEVEL ACHI:{}", progress.currentLevel);
}

}  // namespace zentrix

/*
 * Runs a popup with two tabs of goal rows, daily quests and achievements. Build makes the rows
 * once, and from then on Display refreshes them from the saved data whenever a tab is opened or a
 * row reports a claim. A page's active flag doubles as the record of which tab is open, which
 * ChangeTab and CloseMe rely on. Closing also saves the data and updates the menu's warnings.
 */
#include "menus/goals/achievment_and_daily_quest_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/sound/sound_controller.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "menus/goals/goal_rows.h"
#include "menus/main/menu_controller.h"

namespace zentrix {
namespace {

constexpr int kQuests = 0, kAchievements = 1;
constexpr int kQuestSlots = 5;
constexpr float kPos3 = 186, kPos5 = 201;  // the height of the countdown above three and five quests

}  // namespace

AchievmentAndDailyQuestPanel& AchievmentAndDailyQuestPanel::Build(SceneObject& parent) {
    const Modal modal = AddModal(parent, "Goals", "任务与成就", {1020, 660});
    auto& panel = modal.root.Add<AchievmentAndDailyQuestPanel>();
    OnClick(modal.close, panel, &AchievmentAndDailyQuestPanel::CloseMe);
    panel.btnChangeTabs_ = AddTabs(modal.body, "Goals", {0, 254, 950, 64}, {"每日任务", "成就"});
    panel.btnChangeTabs_.OnChosen(panel, [&panel](int tab) { panel.ChangeTab(tab); });

    for (const int tab : {kQuests, kAchievements}) {
        Page& page = panel.pages_[tab];
        page.root = &AddNode(modal.body, "Page");
        // Both pages start hidden, so that the first ChangeTab does not take its page for one
        // already open.
        page.root->SetActive(false);
        const Box box = tab == kQuests ? Box{0, -63, 964, 472} : Box{0, -43, 964, 512};
        page.list = &AddScrollGrid(*page.root, "List", box, GoalRow::kSize, {0, 6}, 1);
        SceneObject& list = page.list->content->Object();
        // Rows are made for the largest number of quests; Display hides the slots that today's
        // list does not fill.
        for (int i = 0; i < (tab == kQuests ? kQuestSlots : kAchievementCount); ++i) {
            GoalRow& row = tab == kQuests ? static_cast<GoalRow&>(DailyQuestBouder::Build(list, i))
                                          : AchievementBouder::Build(list, i);
            row.claimed.Connect(panel, [&panel] { panel.Display(); });
            page.rows.push_back(&row);
        }
    }
    panel.timeText_ = &AddLabel(*panel.pages_[kQuests].root, "Time", {0, 0, 600, 30}, "", 23);
    panel.memberNote_ = &AddImage(*panel.pages_[kQuests].root, "MemberNote", {0, -202, 940, 176}, "well").Object();
    AddIcon(*panel.memberNote_, "Crest", {-230, 0, 140, 140}, "menu/chests/crest");
    AddText(*panel.memberNote_, "Text", {90, 0, 460, 44}, "开通会员，每天增加两个特殊任务", 30, palette::kMist,
            Align::Left);
    return panel;
}

void AchievmentAndDailyQuestPanel::DisPlayMe(int tab) {
    ChangeTab(tab);
    SetActive(true);
}

void AchievmentAndDailyQuestPanel::ChangeTab(int tab) {
    // Choosing the open tab again does nothing: no sound, no refresh, no scrolling. An index out
    // of range throws here, before the unchecked accesses below.
    if (pages_.at(tab).root->IsActiveSelf()) return;
    PlaySound(soundGame::soundbtnclick);
    Display();
    btnChangeTabs_.Select(tab);
    for (Page& page : pages_) page.root->SetActive(&page == &pages_[tab]);
    pages_[tab].list->ScrollTo(0);
}

// All of it, since claiming one goal can complete another.
void AchievmentAndDailyQuestPanel::Display() {
    const auto quests = std::ssize(DataController::saveIndexQuest);
    // The rows vector stays in slot order although DisplayMe moves the objects about in the list.
    // With three quests, slots 0 to 2 are shown and 3 and 4 hidden.
    for (int slot = 0; GoalRow * row : pages_[kQuests].rows) slot++ < quests ? row->DisplayMe() : row->SetActive(false);
    for (GoalRow* row : pages_[kAchievements].rows) row->DisplayMe();
    timeText_->Object().localPosition.y = quests == 3 ? kPos3 : kPos5;
    memberNote_->SetActive(quests == 3);
    MenuController::instance->DisplayWarning();
}

void AchievmentAndDailyQuestPanel::OnFrame(float) {
    // Held at zero once the day has run out, so the countdown never goes negative.
    const std::int64_t left = std::max<std::int64_t>(DataParam::oldDateTime.AddDays(1) - Clock::Now(), 0);
    // The text is rebuilt only when the second changes. The initial -1 can't equal a clamped
    // value, so the first frame writes it. For example, 3725 seconds read 01:02:05.
    if (std::exchange(timeCount_, left) == left) return;
    timeText_->SetText(
        fmt::format("剩余刷新时间: <color=yellow>{:02}:{:02}:{:02}</color>", left / 3600, left / 60 % 60, left % 60));
}

void AchievmentAndDailyQuestPanel::CloseMe() {
    PlaySound(soundGame::soundbtnclick);
    // With both pages hidden, the next DisPlayMe passes the check in ChangeTab and refreshes the
    // rows, even for the same tab.
    for (Page& page : pages_) page.root->SetActive(false);
    SetActive(false);
    DataController::instance->SaveData();
    MenuController::instance->DisplayWarning();
}

}  // namespace zentrix

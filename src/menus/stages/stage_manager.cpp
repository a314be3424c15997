/*
 * Runs the chapter screen from its opening to the start of a battle. OnSwitchedOn takes the
 * chapter from the main menu and chooses normal mode, which refreshes the maps. The current map
 * then chooses itself and calls back into FillMapInfo, which stores the choice that StartLevel
 * uses. Switching the screen off clears that choice.
 */
#include "menus/stages/stage_manager.h"

#include <fmt/core.h>

#include "battle/mission_controller.h"
#include "battle/scene_flow.h"
#include "data/data_controller.h"
#include "data/data_utils.h"
#include "menus/main/main_menu_controller.h"
#include "menus/stages/map_level_controll.h"

namespace zentrix {
namespace {

constexpr int kLastMap = kMapsPerChapter - 1;
constexpr std::array kModes{NORMAL, HARD, SUPERHARD};

}  // namespace

void StageManager::OnSwitchedOn() {
    // The main menu counts chapters from 1, so its 1 becomes index 0 here.
    stageSelect_ = MainMenuController::Instance->stageSelected - 1;
    gStages.at(stageSelect_).root->SetActive(true);
    FetchStageData();
    // Normal mode is open in every chapter, so this can't be refused. It follows FetchStageData,
    // which may first unlock hard mode.
    ChooseMode(NORMAL);
}

void StageManager::OnSwitchedOff() {
    ResetInfo();
    for (const Chapter& chapter : gStages) chapter.root->SetActive(false);
}

void StageManager::FetchStageData() {
    // Mends a save that has a finished chapter and no hard mode.
    const bool finished = DataUtils::lstAllStageNormal.at(stageSelect_).levels[kLastMap].hasComplete;
    if (finished && !DataUtils::StageHasInit(HARD)) DataUtils::UnlockHardMode(stageSelect_);

    int stars = 0;
    for (const int mode : kModes) {
        const auto& stages = DataUtils::StagesOf(mode);
        // A mode that has no stage data yet adds no stars.
        if (!stages.empty()) stars += DataUtils::CalculateStarByStage(stages[stageSelect_]);
        btnModes[mode]->Object().Find("Icon")->SetActive(!IsModeOpen(mode));
    }
    // The 72 is 3 modes * 8 maps * 3 missions. It is fixed text and must be changed by hand along
    // with any of these.
    txtTotalStageStars->SetText(fmt::format("{}/72", stars));
}

// From here until the next OnSwitchedOn, stageSelect_ is no valid index and levelControll is null.
void StageManager::ResetInfo() {
    levelControll = nullptr;
    stageSelect_ = mapSelect_ = -1;
}

int StageManager::HighestWon(int mode, int stage) {
    const auto& stages = DataUtils::StagesOf(mode);
    return stages.empty() ? -1 : stages.at(stage).levelUnlock;
}

bool StageManager::IsModeOpen(int mode) const {
    // Relies on the modes being consecutive numbers: hard looks at normal in the same chapter. The
    // mode also needs stage data of its own, because its maps are read from there.
    return mode == NORMAL || (HighestWon(mode - 1, stageSelect_) >= kLastMap && !DataUtils::StagesOf(mode).empty());
}

void StageManager::ChooseMode(int mode) {
    // Returns before modeSelected changes, so a refused mode leaves the screen as it was.
    if (!IsModeOpen(mode)) return ShowNotice(mode == HARD ? "请先完成普通模式" : "请先完成困难模式");
    // Must be set before RefreshMap, since the maps read their progress by it.
    DataUtils::modeSelected = mode;
    for (const int other : kModes) SetHue(*btnModes[other], other == mode ? Hue::gold : Hue::navy);
    RefreshMap();
}

void StageManager::RefreshMap() const {
    for (MapLevelControll* map : gStages[stageSelect_].maps) map->RefreshMap();
}

void StageManager::SwitchColor(int mapIndex) const {
    for (MapLevelControll* map : gStages[stageSelect_].maps) map->SwitchColor(map->mapIndex == mapIndex);
}

void StageManager::FillMapInfo(const Mission& mission, int stage, int map) {
    stageSelect_ = stage;
    mapSelect_ = map;
    txtLevel->SetText("Level " + mission.level);
    imgItemDiamond->SetActive(!DataUtils::First3Star(DataUtils::modeSelected, stage, map));
    SetHue(*btnStart, levelControll->MapHasUnlock() ? Hue::gold : Hue::grey);
    LabelOf(*btnStart).SetText(levelControll->MapHasUnlock() ? "开始战斗" : "未解锁");

    const std::array names{mission.mission1name, mission.mission2name, mission.mission3name};
    const auto& results = DataUtils::GetMapByIndex(stage, map).mission;
    // The passed missions come first.
    auto shown = missions.begin();
    // Each mission matches exactly one of the two passes, so the three rows are filled once each.
    // If only the second is passed, the order is 2, 1, 3.
    for (const bool passed : {true, false}) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (results[i].isPass != passed) continue;
            shown->star->SetSprite(KitSprite(passed ? "star_on" : "star_off"));
            shown++->name->SetText(names[i]);
        }
    }
}

void StageManager::StartLevel() {
    MainMenuController::SoundClickButton();
    // Comes before any use of levelControll, which is null when nothing is chosen.
    if (stageSelect_ < 0 || mapSelect_ < 0) return ShowNotice("请选择任务进行游戏");
    if (!levelControll->MapHasUnlock() && !DataController::instance->isHack) {
        return ShowNotice(fmt::format("任务 {} 暂未解锁", mapSelect_ + 1));
    }
    // OnSwitchedOff clears the members, so the choice is copied out before the scene changes.
    DataParam::indexStage = stageSelect_;
    DataParam::indexMap = mapSelect_;
    DataUtils::CheckEquipWeapon();
    MissionController::Instance->AddMission();
    DataController::instance->DoAchievement(kAchieveLevelsStarted, 1);
    GoToScene(kPlayScene);
}

}  // namespace zentrix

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

// The highest map won; -1 for none, and while the mode is closed.
int HighestWon(int mode, int stage) {
    const auto& stages = DataUtils::StagesOf(mode);
    return stages.empty() ? -1 : stages.at(stage).levelUnlock;
}

void Notify(const std::string& text) {
    MainMenuController::Instance->ShowMapNotify(text);
}

}  // namespace

void StageManager::OnSwitchedOn() {
    stage_ = MainMenuController::Instance->stageSelected - 1;
    // Mends a save that has a finished chapter and no hard mode.
    const bool finished = DataUtils::lstAllStageNormal.at(stage_).levels[kLastMap].hasComplete;
    if (finished && !DataUtils::StageHasInit(HARD)) DataUtils::UnlockHardMode(stage_);

    gStages.at(stage_).root->SetActive(true);
    int stars = 0;
    for (const int mode : kModes) {
        const auto& stages = DataUtils::StagesOf(mode);
        if (!stages.empty()) stars += DataUtils::CalculateStarByStage(stages[stage_]);
        btnModes[mode]->Object().Find("Icon")->SetActive(!IsModeOpen(mode));
    }
    txtTotalStageStars->SetText(fmt::format("{}/72", stars));
    ChooseMode(NORMAL);
}

void StageManager::OnSwitchedOff() {
    levelControll = nullptr;
    for (const Chapter& chapter : gStages) chapter.root->SetActive(false);
}

bool StageManager::IsModeOpen(int mode) const {
    return mode == NORMAL || (HighestWon(mode - 1, stage_) >= kLastMap && !DataUtils::StagesOf(mode).empty());
}

void StageManager::ChooseMode(int mode) {
    if (!IsModeOpen(mode)) return Notify(mode == HARD ? "请先完成普通模式" : "请先完成困难模式");
    DataUtils::modeSelected = mode;
    for (const int other : kModes) SetHue(*btnModes[other], other == mode ? Hue::gold : Hue::navy);
    RefreshMap();
}

void StageManager::RefreshMap() {
    const int current = std::min(HighestWon(DataUtils::modeSelected, stage_) + 1, kLastMap);
    for (MapLevelControll* map : gStages[stage_].maps) map->RefreshMap(current);
    OnMapSelected(*gStages[stage_].maps[current]);
}

void StageManager::OnMapSelected(MapLevelControll& map) {
    levelControll = &map;
    if (map.canPlay) {
        for (MapLevelControll* other : gStages[stage_].maps) other->SwitchColor(other == &map);
        gLevelEffect->SetParent(&map.Object());
    }
    SetHue(*btnStart, map.canPlay ? Hue::gold : Hue::grey);
    FillMapInfo(map.mapIndex);
    FillRewards(map.mapIndex);
}

void StageManager::FillMapInfo(int map) {
    const Mission& row = DataController::instance->allMission[stage_].missionData[map];
    const std::array names{row.mission1name, row.mission2name, row.mission3name};
    const auto& results = DataUtils::GetMapByIndex(stage_, map).mission;
    txtLevel->SetText("Level " + row.level);

    // The passed missions come first.
    auto shown = missions.begin();
    for (const bool passed : {true, false}) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (results[i].isPass != passed) continue;
            shown->star->SetSprite(KitSprite(passed ? "star_on" : "star_off"));
            shown++->name->SetText(names[i]);
        }
    }
}

void StageManager::FillRewards(int map) {
    const int mode = DataUtils::modeSelected;
    imgItemDiamond->SetActive(!DataUtils::First3Star(mode, stage_, map));
    for (const ItemFrame& slot : imgItemReward) slot.root->SetActive(false);

    // Only the first wins of the first chapter give whole items.
    const bool givesWholeItems = stage_ == 0 && mode == NORMAL && !DataUtils::GetMapByIndex(stage_, map).hasComplete;
    const auto drops = DataController::instance->DropsOf(mode, stage_, map);
    for (std::size_t i = 0; i < std::min(drops.size(), imgItemReward.size()); ++i) {
        const std::string id = drops[i].ID.substr(drops[i].ID.starts_with("M-") ? 2 : 0);
        if (!DataUtils::dicSpriteData.contains(id)) continue;
        const bool isPiece = !givesWholeItems || id == "W1" || id.starts_with('P');
        imgItemReward[i].Show("frame_normal", DataUtils::GetSpriteByName(id.substr(0, 1)), isPiece);
        imgItemReward[i].root->SetActive(true);
    }
}

void StageManager::StartLevel() {
    MainMenuController::SoundClickButton();
    if (!levelControll) return Notify("请选择任务进行游戏");
    if (!levelControll->canPlay && !DataController::instance->isHack) {
        return Notify(fmt::format("任务 {} 暂未解锁", levelControll->mapIndex + 1));
    }
    DataParam::indexStage = stage_;
    DataParam::indexMap = levelControll->mapIndex;
    DataUtils::CheckEquipWeapon();
    MissionController::Instance->AddMission();
    DataController::instance->DoAchievement(kAchieveLevelsStarted, 1);
    GoToScene(kPlayScene);
}

}  // namespace zentrix

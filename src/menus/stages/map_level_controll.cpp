/*
 * Builds one map's button and keeps its lock, stars and look in step with the saved progress.
 * RefreshMap reads that progress for the selected mode. Choosing a map, by a tap or by RefreshMap
 * itself, registers it with StageManager and fills the info box there with its missions and
 * possible rewards.
 */
#include "menus/stages/map_level_controll.h"

#include "data/data_controller.h"
#include "data/data_utils.h"
#include "engine/core/log.h"
#include "menus/main/main_menu_controller.h"
#include "menus/stages/stage_manager.h"

namespace zentrix {
namespace {

constexpr float kSelectedScale = 1.3f;
constexpr int kMiniBossMap = 3;
constexpr int kBossMap = kMapsPerChapter - 1;

}  // namespace

MapLevelControll& MapLevelControll::Build(SceneObject& parent, int stage, int map, Vec2 at) {
    // Maps count from 0 in the data and from 1 on screen.
    const std::string number = std::to_string(map + 1);
    SceneObject& object = AddNode(parent, "Map" + number, {at.x, at.y, 84, 84});
    auto& self = object.Add<MapLevelControll>();
    self.stageIndex = stage;
    self.mapIndex = map;
    self.btn = &object.Add<Button>();
    self.btn->onClick.Connect(self, [&self] {
        MainMenuController::SoundClickButton();
        self.OnMapSelected();
    });
    self.uiShiny_ = &AddSunburst(object, {0, 4, 170, 170}, palette::kWhite).Object();
    self.imgMap_ = &AddImage(object, "Picture", {}, "menu/stage/open");
    AddLabel(object, "Number", {0, 8, 60, 44}, number, 36);
    self.imgStars_ = AddStars(object, "Stars", {0, -36, 75, 28}, 3);
    self.lock_ = &AddIcon(object, "Lock", {0, -30, 30, 34}, "lock").Object();
    if (map == kMiniBossMap || map == kBossMap) {
        const float side = map == kBossMap ? 56 : 42;
        AddIcon(object, "Boss", {36, 28, side, side}, "menu/stage/boss");
    }
    return self;
}

void MapLevelControll::RefreshMap() {
    // This comes first because the stars and the picture both depend on canPlay.
    CheckMapUnlock();
    CheckMapStars();
    SwitchColor(false);
    // StageManager::RefreshMap visits the maps in order, so choosing this one repaints later maps
    // whose canPlay is still old. Their own refresh then corrects them.
    if (IsCurrent()) OnMapSelected();
}

bool MapLevelControll::IsCurrent() const {
    // With nothing won, -1 + 1 gives map 0; with map 2 won it is map 3. After the last map min
    // stays at kBossMap, so a finished chapter still has a current map.
    return mapIndex == std::min(StageManager::HighestWon(DataUtils::modeSelected, stageIndex) + 1, kBossMap);
}

void MapLevelControll::CheckMapUnlock() {
    canPlay = mapIndex == 0 || IsCurrent() || DataUtils::GetMapByIndex(stageIndex, mapIndex).hasComplete;
    lock_->SetActive(!canPlay);
}

void MapLevelControll::CheckMapStars() {
    const auto& missions = DataUtils::GetMapByIndex(stageIndex, mapIndex).mission;
    // Each passed mission is one star, so two passed missions light two.
    imgStars_.Set(static_cast<int>(std::ranges::count(missions, true, &LVMission::isPass)));
    // The stars and the lock overlap at the button's lower edge, so only one of them is shown.
    imgStars_.root->SetActive(canPlay);
}

void MapLevelControll::SwitchColor(bool selected) {
    imgMap_->SetSprite(selected ? "menu/stage/selected" : canPlay ? "menu/stage/open" : "menu/stage/locked");
    Object().localScale = Vec2{1, 1} * (selected ? kSelectedScale : 1);
    uiShiny_->SetActive(selected);
}

void MapLevelControll::OnMapSelected() {
    StageManager& panel = *StageManager::Instance;
    // Must be set before GetMapInfo, because FillMapInfo asks levelControll whether the map is
    // unlocked.
    panel.levelControll = this;
    // A locked map only fills the info box. The selected look and the marker stay on the map that
    // had them.
    if (canPlay) {
        panel.SwitchColor(mapIndex);
        panel.InitLevelSelectEffect(Object());
    }
    GetMapInfo();
}

void MapLevelControll::GetMapInfo() const {
    StageManager& panel = *StageManager::Instance;
    panel.FillMapInfo(DataController::instance->allMission[stageIndex].missionData[mapIndex], stageIndex, mapIndex);

    // Only the first wins of the first chapter give whole items.
    const bool givesWholeItems = stageIndex == 0 && DataUtils::modeSelected == NORMAL &&
                                 !DataUtils::GetMapByIndex(stageIndex, mapIndex).hasComplete;
    const std::vector<std::string> ids = GetRewardItemName();
    // Runs over the slots, so ids beyond the last slot are dropped and slots without a known id
    // are hidden.
    for (std::size_t i = 0; i < panel.imgItemReward.size(); ++i) {
        const ItemFrame& slot = panel.imgItemReward[i];
        slot.root->SetActive(i < ids.size() && DataUtils::dicSpriteData.contains(ids[i]));
        // A hidden slot may have no id at all, so ids[i] must not be read past this point.
        if (!slot.root->IsActiveSelf()) continue;
        // Even when whole items are given, W1 and ids that begin with P are shown as pieces. The
        // picture goes by the first letter alone: W1 uses the sprite named W.
        const bool isPiece = !givesWholeItems || ids[i] == "W1" || ids[i].starts_with('P');
        slot.Show("frame_normal", DataUtils::GetSpriteByName(ids[i].substr(0, 1)), isPiece);
    }
}

std::vector<std::string> MapLevelControll::GetRewardItemName() const {
    Log::Info("stateSelect {0} mapSelect {1}", stageIndex + 1, mapIndex + 1);
    std::vector<std::string> ids;
    for (const auto& drop : DataController::instance->DropsOf(DataUtils::modeSelected, stageIndex, mapIndex)) {
        // Cuts the prefix off, so M-W1 becomes W1, the form that GetMapInfo compares and looks up.
        ids.push_back(drop.ID.substr(drop.ID.starts_with("M-") ? 2 : 0));
    }
    return ids;
}

}  // namespace zentrix

#include "menus/stages/map_level_controll.h"

#include "data/data_utils.h"

namespace zentrix {
namespace {

constexpr float kSelectedScale = 1.3f;
constexpr int kMiniBossMap = 3;
constexpr int kBossMap = kMapsPerChapter - 1;

}  // namespace

MapLevelControll& MapLevelControll::Build(SceneObject& parent, int stage, int map, Vec2 at) {
    const std::string number = std::to_string(map + 1);
    SceneObject& object = AddNode(parent, "Map" + number, {at.x, at.y, 84, 84});
    auto& self = object.Add<MapLevelControll>();
    self.stageIndex = stage;
    self.mapIndex = map;
    self.btn = &object.Add<Button>();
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

void MapLevelControll::RefreshMap(int currentMap) {
    const MapLevel& map = DataUtils::GetMapByIndex(stageIndex, mapIndex);
    canPlay = mapIndex == 0 || map.hasComplete || mapIndex == currentMap;
    imgStars_.Set(static_cast<int>(std::ranges::count(map.mission, true, &LVMission::isPass)));
    imgStars_.root->SetActive(canPlay);
    lock_->SetActive(!canPlay);
}

void MapLevelControll::SwitchColor(bool selected) {
    imgMap_->SetSprite(selected ? "menu/stage/selected" : canPlay ? "menu/stage/open" : "menu/stage/locked");
    Object().localScale = Vec2{1, 1} * (selected ? kSelectedScale : 1);
    uiShiny_->SetActive(selected);
}

}  // namespace zentrix

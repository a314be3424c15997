#pragma once

#include <array>

#include "data/tables.h"
#include "widgets/widgets.h"

namespace zentrix {

class MapLevelControll;

// One chapter's path of maps in three modes, with the chosen map's missions and rewards, and the way into battle.
class StageManager : public Component {
public:
    static inline Handle<StageManager> Instance;

    struct Chapter {
        SceneObject* root = nullptr;
        std::array<MapLevelControll*, kMapsPerChapter> maps{};
    };
    struct MissionRow {
        Image* star = nullptr;
        Text* name = nullptr;
    };

    std::array<Chapter, kChapterCount> gStages;
    Text* txtStageName = nullptr;
    Text* txtTotalStageStars = nullptr;
    std::array<Button*, 3> btnModes{};  // By STAGE_MODE.
    SceneObject* gLevelEffect = nullptr;

    // The chosen map.
    MapLevelControll* levelControll = nullptr;
    Text* txtLevel = nullptr;
    std::array<MissionRow, 3> missions;
    SceneObject* imgItemDiamond = nullptr;
    std::array<ItemFrame, 2> imgItemReward;
    Button* btnStart = nullptr;

    static StageManager& Build(SceneObject& parent);

    // Refuses a mode whose predecessor is not finished in this chapter.
    void ChooseMode(int mode);
    // A locked map can be chosen too, to see what it holds.
    void OnMapSelected(MapLevelControll& map);
    void StartLevel();

    void OnCreate() override { Instance = this; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    void BuildInfoBox();
    bool IsModeOpen(int mode) const;
    void RefreshMap();
    void FillMapInfo(int map);
    void FillRewards(int map);

    int stage_ = 0;
};

}  // namespace zentrix

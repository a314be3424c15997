#pragma once

#include <array>

#include "data/tables.h"
#include "widgets/widgets.h"

namespace zentrix {

class MapLevelControll;

// Marks a mission's row in the info box. It does nothing.
class BtnSelectMission : public Component {};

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

    // The highest map won; -1 for none, and while the mode is closed.
    static int HighestWon(int mode, int stage);

    // Refuses a mode whose predecessor is not finished in this chapter.
    void ChooseMode(int mode);
    // Gives one map of the chapter the selected look.
    void SwitchColor(int mapIndex) const;
    void InitLevelSelectEffect(SceneObject& button) const { gLevelEffect->SetParent(&button); }
    void FillMapInfo(const Mission& mission, int stage, int map);
    void StartLevel();

    void OnCreate() override { Instance = this; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    void BuildInfoBox();
    void FetchStageData();
    bool IsModeOpen(int mode) const;
    void RefreshMap() const;
    void ResetInfo();

    // From 0; -1 while nothing is chosen.
    int stageSelect_ = -1;
    int mapSelect_ = -1;
};

}  // namespace zentrix

#pragma once

#include "widgets/widgets.h"

namespace zentrix {

// One map's button on a chapter's path.
class MapLevelControll : public Component {
public:
    int stageIndex = 0;
    int mapIndex = 0;
    bool canPlay = false;
    Button* btn = nullptr;

    static MapLevelControll& Build(SceneObject& parent, int stage, int map, Vec2 at);

    // Reads the map's state in the selected mode. The chapter's current map then chooses itself.
    void RefreshMap();
    void SwitchColor(bool selected);
    // A locked map can be chosen too, to see what it holds.
    void OnMapSelected();
    bool MapHasUnlock() const { return canPlay; }

private:
    bool IsCurrent() const;
    void CheckMapUnlock();
    void CheckMapStars();
    void GetMapInfo() const;
    std::vector<std::string> GetRewardItemName() const;

    Image* imgMap_ = nullptr;
    Stars imgStars_;
    SceneObject* uiShiny_ = nullptr;
    SceneObject* lock_ = nullptr;
};

}  // namespace zentrix

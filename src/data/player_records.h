#pragma once

#include <string>
#include <vector>

namespace zentrix {

// The wallet. Its other fields only keep the stored form.
struct PlayerDataInfo {
    std::string name = "TOLBEXAN";
    std::string id;
    int level = 0, exp = 0, hp = 0;
    int coins = 0, gems = 0;
    int curStars = 1, pices = 0;
    int healthPack = 0;
    bool isUnlock = false, isEquipped = false;
};

struct HeroDataInfo {
    std::string name = "TOLBEXAN";
    std::string id;
    int level = 0, exp = 0, hp = 0, curStars = 1, pices = 0;
    bool isUnlock = false, isEquipped = false;
};

// `DataUtils::modeSelected` holds one of these numbers.
enum STAGE_MODE : int { NORMAL, HARD, SUPERHARD };

struct LVMission {
    std::string id, missionName;
    bool isPass = false;
};

struct LVReward {
    std::string rType;
    int rValue = 0;
};

struct MapLevel {
    std::string levelID;  // chapter and map: "0_3"
    bool hasComplete = false;
    std::vector<LVMission> mission;  // always three, the first being the win itself
    std::vector<LVReward> rewards;
};

struct DataStage {
    std::string stageName;
    bool stageHasUnlock = false;
    std::vector<MapLevel> levels;
    STAGE_MODE stageMode = NORMAL;
    int levelUnlock = -1;  // highest map won
};

}  // namespace zentrix

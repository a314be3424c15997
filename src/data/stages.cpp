/*
 * Turns the mission and drop tables into chapter lists for three modes, reads saved progress over
 * them and writes it back as JSON. FillAllStage has to run after the tables are loaded, because
 * NewMap reads them through DataController::instance. A mode without a list is an empty vector,
 * which UnlockMode and IsStarMarked test for. SaveLevel hands the last map of a chapter to
 * FinishChapter, which opens what follows.
 */
#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_utils.h"
#include "data/stored_value.h"

namespace zentrix {

// The quoted names are the keys in the stored JSON. If one is renamed, Read finds no such member
// in an existing save and the field keeps the value NewStages gave it.
template <>
struct StoredForm<LVMission> {
    static void Visit(auto& record, auto member) {
        member("id", record.id);
        member("missionName", record.missionName);
        member("isPass", record.isPass);
    }
};

template <>
struct StoredForm<LVReward> {
    static void Visit(auto& record, auto member) {
        member("rType", record.rType);
        member("rValue", record.rValue);
    }
};

template <>
struct StoredForm<MapLevel> {
    static void Visit(auto& record, auto member) {
        member("levelID", record.levelID);
        member("hasComplete", record.hasComplete);
        member("mission", record.mission);
        member("rewards", record.rewards);
    }
};

template <>
struct StoredForm<DataStage> {
    static void Visit(auto& record, auto member) {
        member("stageName", record.stageName);
        member("stageHasUnlock", record.stageHasUnlock);
        member("levels", record.levels);
        member("stageMode", record.stageMode);
        member("levelUnlock", record.levelUnlock);
    }
};

namespace {

constexpr int kLastMap = kMapsPerChapter - 1;
// Both key arrays are indexed by STAGE_MODE, so their order has to follow NORMAL, HARD, SUPERHARD.
constexpr std::array kListKeys{DataUtils::KEY_GAME_STAGE, DataUtils::KEY_GAME_STAGE_HARD,
                               DataUtils::KEY_GAME_STAGE_SUPER_HARD};
constexpr std::array kCounterKeys{DataUtils::KEY_GAME_STAGE_INDEX, DataUtils::KEY_GAME_STAGE_INDEX_HARD,
                                  DataUtils::KEY_GAME_STAGE_INDEX_SUPER_HARD};
constexpr std::array kStarsToLeaveHardChapter{DataUtils::STAR_UNLOCK_STAGE2, DataUtils::STAR_UNLOCK_STAGE3};

void AddRewardsToMap(MapLevel& map, int stage, int index) {
    for (const auto& drop : DataController::instance->DropsOf(NORMAL, stage, index)) map.rewards.push_back({drop.ID});
}

MapLevel NewMap(int stage, int index) {
    const Mission& row = DataController::instance->allMission[stage].missionData[index];
    MapLevel map;
    // The id has to be set before the missions are added, since AddMissionToMap copies it into
    // each one. Stage 1 and index 4 give "1_4".
    map.levelID = fmt::format("{}_{}", stage, index);
    for (const auto& name : {row.mission1name, row.mission2name, row.mission3name}) {
        DataUtils::AddMissionToMap(map, name);
    }
    AddRewardsToMap(map, stage, index);
    return map;
}

std::vector<DataStage> NewStages(STAGE_MODE mode) {
    std::vector<DataStage> stages;
    for (int stage = 0; stage < kChapterCount; ++stage) {
        stages.push_back({fmt::format("Stage{}", stage + 1), stage == 0, {}, mode});
        for (int map = 0; map < kMapsPerChapter; ++map) stages.back().levels.push_back(NewMap(stage, map));
    }
    return stages;
}

// Read over a new list, so that it has every chapter, map and mission whatever the store holds.
std::vector<DataStage> LoadStages(STAGE_MODE mode) {
    std::vector<DataStage> stages = NewStages(mode);
    StoredValue stored(kListKeys[mode]);
    stored.ReadInto(stages);
    for (DataStage& stage : stages) {
        // The mode follows from the key that was read, so a stored stageMode has no effect. For
        // levelUnlock, -1 is allowed as the value below the first map, index 0.
        stage.stageMode = mode;
        stored.Limit(stage.levelUnlock, -1, kLastMap);
    }
    return stages;
}

void UnlockMode(STAGE_MODE mode, int stage) {
    auto& stages = DataUtils::StagesOf(mode);
    // With no list yet, NewStages supplies one whose first chapter is already open. The save is
    // made here because SaveLevel writes only the selected mode.
    if (stages.empty()) {
        stages = NewStages(mode);
    } else {
        stages.at(stage).stageHasUnlock = true;
    }
    DataUtils::SaveStage(mode);
}

void FinishChapter(int mode, int stage) {
    auto& stages = DataUtils::StagesOf(mode);
    stages[std::min(stage + 1, kChapterCount - 1)].stageHasUnlock = true;
    if (mode == NORMAL) {
        DataUtils::UnlockHardMode(stage);
        DataUtils::StageIncrease(stage + 1);
    } else if (mode == HARD) {
        DataUtils::UnlockSuperHardMode(stage);
        // The size test comes first, since chapters past the array have no star threshold. Leaving
        // chapter 0 takes STAR_UNLOCK_STAGE2 stars, counted over all open hard chapters and
        // including the map just finished, which SaveLevel has already marked complete.
        if (stage < std::ssize(kStarsToLeaveHardChapter) &&
            DataUtils::CalculateStageStar(stages) >= kStarsToLeaveHardChapter[stage]) {
            DataUtils::StageIncrease(stage + 1, HARD);
        }
    }
}

std::string StarMark(int index, int mode, int stage, int map, bool star) {
    // Index 2, mode 0, stage 1, map 4 and true give "checkfirsttime2star_0_1_4_True". The words
    // are spelled out because fmt prints a bool in lower case, and marks already stored are found
    // only by their exact text.
    return fmt::format("checkfirsttime{}star_{}_{}_{}_{}", index, mode, stage, map, star ? "True" : "False");
}

bool IsStarMarked(int index, int mode, int stage, int map) {
    const auto& stages = DataUtils::StagesOf(mode);
    if (stages.empty()) return false;
    // The index counts from 1. The key is built from the mission's present state, so a mark
    // written with true is found only once the mission is passed.
    const bool passed = stages.at(stage).levels.at(map).mission[index - 1].isPass;
    return Store::Get().Has(StarMark(index, mode, stage, map, passed));
}

}  // namespace

std::vector<DataStage>& DataUtils::StagesOf(int mode) {
    return *std::array{&lstAllStageNormal, &lstAllStageHard, &lstAllStageSuperHard}.at(mode);
}

bool DataUtils::StageHasInit(int mode) {
    return Store::Get().Has(kListKeys.at(mode));
}

std::string DataUtils::GetStageTextData(int mode) {
    return StoredValue(kListKeys.at(mode)).Text();
}

void DataUtils::FillAllStage() {
    for (const STAGE_MODE mode : {NORMAL, HARD, SUPERHARD}) {
        // The normal list is built even when nothing is stored; a harder one is left alone until
        // it has an entry, which UnlockMode creates.
        if (mode == NORMAL || StageHasInit(mode)) StagesOf(mode) = LoadStages(mode);
    }
    if (!StageHasInit()) SaveStage(NORMAL);
}

void DataUtils::SaveStage(int mode) {
    StoreJson(kListKeys.at(mode), StagesOf(mode));
}

MapLevel& DataUtils::GetMapByIndex(int stage, int level) {
    return StagesOf(modeSelected).at(stage).levels.at(level);
}

void DataUtils::AddMissionToMap(MapLevel& map, std::string_view missionName) {
    map.mission.push_back({map.levelID, std::string(missionName)});
}

void DataUtils::UnlockHardMode(int stage) {
    UnlockMode(HARD, stage);
}

void DataUtils::UnlockSuperHardMode(int stage) {
    UnlockMode(SUPERHARD, stage);
}

void DataUtils::SaveLevel(int stage, int mapIndex) {
    DataStage& chapter = StagesOf(modeSelected).at(stage);
    chapter.levels.at(mapIndex).hasComplete = true;
    chapter.levelUnlock = std::max(chapter.levelUnlock, mapIndex);
    // A chapter that a video has opened is not marked yet, and its stars would not count.
    chapter.stageHasUnlock = true;
    // FinishChapter runs before the save because it opens the next chapter in this same list, and
    // one write then covers both.
    if (mapIndex == kLastMap) FinishChapter(modeSelected, stage);
    SaveStage(modeSelected);
}

// The first star comes with finishing the map; miss1 and miss2 are true when the second and third
// missions were met. A passed mission is skipped, so a weaker replay takes no star away.
void DataUtils::SaveStars(int stage, int mapIndex, bool miss1, bool miss2) {
    auto& missions = GetMapByIndex(stage, mapIndex).mission;
    const std::array met{true, miss1, miss2};
    for (int i = 0; i < std::ssize(met); ++i) {
        if (missions[i].isPass) continue;
        missions[i].isPass = met[i];
        InitFirstTimeStar(i + 1, modeSelected, stage, mapIndex, true);
    }
    SaveStage(modeSelected);
    Store::Get().Flush();
}

int DataUtils::StarsOf(const MapLevel& map) {
    if (!map.hasComplete) return 0;
    // A completed map is worth one star even if no mission is marked as passed.
    return std::max(1, static_cast<int>(std::ranges::count(map.mission, true, &LVMission::isPass)));
}

int DataUtils::CalculateStarByStage(const DataStage& stage) {
    int stars = 0;
    for (const MapLevel& map : stage.levels) stars += StarsOf(map);
    return stage.stageHasUnlock ? stars : 0;
}

int DataUtils::CalculateStageStar(const std::vector<DataStage>& stages) {
    int stars = 0;
    for (const DataStage& stage : stages) stars += CalculateStarByStage(stage);
    return stars;
}

int DataUtils::GetStageIndex(int mode) {
    return StoredValue(kCounterKeys.at(mode)).Int(0, 0, TOTAL_STAGE);
}

void DataUtils::StageIncrease(int curStage, int mode) {
    const int counter = GetStageIndex(mode);
    // Finishing chapter 0 calls with 1 and moves the counter from 0 to 1; finishing it again finds
    // 1 <= 1 and stops. A counter of 0 goes to 1 whatever curStage is, and one call adds no more
    // than one.
    if (curStage <= counter && counter > 0) return;
    Store::Get().SetInt(kCounterKeys[mode], std::min(counter + 1, TOTAL_STAGE));
}

void DataUtils::InitFirstTimeStar(int index, int mode, int stage, int level, bool star) {
    Store::Get().SetInt(StarMark(index, mode, stage, level, star), 1);
    Store::Get().Flush();
}

bool DataUtils::IsFirst1Star(int mode, int stage, int level) {
    return IsStarMarked(1, mode, stage, level);
}

bool DataUtils::IsFirst2Stars(int mode, int stage, int level) {
    return IsStarMarked(2, mode, stage, level);
}

bool DataUtils::IsFirst3Stars(int mode, int stage, int level) {
    return IsStarMarked(3, mode, stage, level);
}

bool DataUtils::First1Star(int mode, int stage, int level) {
    return IsFirst1Star(mode, stage, level) || IsFirst2Stars(mode, stage, level) || IsFirst3Stars(mode, stage, level);
}

bool DataUtils::First2Star(int mode, int stage, int level) {
    return IsFirst1Star(mode, stage, level) || IsFirst3Stars(mode, stage, level);
}

bool DataUtils::First3Star(int mode, int stage, int level) {
    return IsFirst1Star(mode, stage, level) && IsFirst2Stars(mode, stage, level) && IsFirst3Stars(mode, stage, level);
}

}  // namespace zentrix

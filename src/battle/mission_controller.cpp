/*
 * Keeps the progress of the level's missions. AddMission loads them from the table row,
 * ResetProgress clears them for a new try, and DoMission and ReachCombo record what happens in
 * play. CheckMission finally stores which ones were done.
 */
#include "battle/mission_controller.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/core/scene_object.h"

namespace zentrix {
namespace {

bool IsReached(const ListMission& mission) {
    switch (mission.typeMission) {
        // Time may equal its limit, while revives must stay below theirs: a value of 1 allows
        // none. The other types need at least their value.
        case kMissionTime: return mission.currentValue <= mission.valueMission;
        case kMissionFewRevives: return mission.currentValue < mission.valueMission;
        default: return mission.currentValue >= mission.valueMission;
    }
}

}  // namespace

const Mission& MissionController::CurrentRow() {
    return DataController::instance->allMission.at(DataParam::indexStage).missionData.at(DataParam::indexMap);
}

void MissionController::OnCreate() {
    // The first instance stays across scenes; a later one removes itself and leaves Instance as it
    // was.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
}

void MissionController::AddMission() {
    const Mission& row = CurrentRow();
    listMissions = {{row.typemission2, row.valuemission2}, {row.typemission3, row.valuemission3}};
}

void MissionController::ResetProgress() {
    // Rebuilds each entry from its type and target, which sets currentValue to 0 and isDone to
    // false.
    for (ListMission& mission : listMissions) mission = {mission.typeMission, mission.valueMission};
}

void MissionController::DoMission(int checkmission, int temp) {
    for (ListMission& mission : listMissions) {
        // A finished mission takes no more reports, so a later one cannot undo it. With a target
        // of 10, reports of 9 and 1 finish it.
        if (mission.typeMission != checkmission || mission.isDone) continue;
        mission.currentValue += temp;
        mission.isDone = IsReached(mission);
    }
}

void MissionController::ReachCombo(int combo) {
    for (ListMission& mission : listMissions) {
        // A combo of 12 meets a target of 10 and is stored as 10; a shorter one leaves no trace.
        if (mission.typeMission != kMissionCombo || combo < mission.valueMission) continue;
        mission.currentValue = mission.valueMission;
        mission.isDone = true;
    }
}

void MissionController::CheckMission() const {
    // Both entries must exist, so AddMission has to have run; at throws otherwise.
    DataUtils::SaveStars(DataParam::indexStage, DataParam::indexMap, listMissions.at(0).isDone,
                         listMissions.at(1).isDone);
}

}  // namespace zentrix

#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zentrix {

struct Mission;

// The numbers that the mission table holds.
enum MissionType {
    kMissionTime,
    kMissionGrenadeKills,
    kMissionCombo,
    kMissionLivesLeft,
    kMissionGrenadesThrown,
    kMissionMeleeKills,
    kMissionFewRevives,
};

struct ListMission {
    int typeMission = 0;
    int valueMission = 0;
    int currentValue = 0;
    bool isDone = false;
};

// The level's two missions, each worth a star. Filled in the menu, so it outlives the change of scene.
class MissionController : public Component {
public:
    static inline Handle<MissionController> Instance;

    std::vector<ListMission> listMissions;

    // The table row of the chosen chapter and map.
    static const Mission& CurrentRow();

    void OnCreate() override;

    void AddMission();
    void ResetProgress();
    void DoMission(int checkmission, int temp);
    // Each combo mission is measured against one combo, never against a sum of them.
    void ReachCombo(int combo);
    // Stores the result as the level's stars.
    void CheckMission() const;
};

}  // namespace zentrix

/*
 * Reports one figure to a controller with two missions and checks that only the mission of that
 * type reacts, by its own comparison.
 */
#include "battle/mission_controller.h"

#include <gtest/gtest.h>

namespace zentrix {
namespace {

TEST(Missions, EachTypeHasItsOwnComparisonAndOnlyItsOwnProgress) {
    struct Case {
        MissionType type;
        int goal, reported;
        bool done;
    };
    // Time passes up to and including its goal, revives must stay below theirs, and lives must
    // reach theirs.
    for (const Case& c : {Case{kMissionTime, 120, 120, true},
                          {kMissionTime, 120, 121, false},
                          {kMissionFewRevives, 1, 0, true},
                          {kMissionFewRevives, 1, 1, false},
                          {kMissionLivesLeft, 3, 3, true},
                          {kMissionLivesLeft, 3, 2, false}}) {
        MissionController missions;
        // With a goal of just 1, the first mission would show a report credited to the wrong type.
        missions.listMissions = {{kMissionMeleeKills, 1}, {c.type, c.goal}};
        missions.DoMission(c.type, c.reported);
        EXPECT_FALSE(missions.listMissions[0].isDone);
        EXPECT_EQ(missions.listMissions[1].isDone, c.done) << "type " << c.type << " at " << c.reported;
    }
}

}  // namespace
}  // namespace zentrix

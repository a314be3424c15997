#include "playtest/level.h"

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "battle/hero/player_controller.h"
#include "battle/mission_controller.h"
#include "engine/core/time.h"
#include "playtest/report.h"

namespace zentrix {

int RunLevel(DriverOptions options, const LevelOptions& level) {
    options.draw = !level.shotsDir.empty();
    if (options.draw) std::filesystem::create_directories(level.shotsDir);
    Driver driver(options);
    PrepareSave(driver, level.level);
    EnterLevel(driver, level.level);

    const int framesPerShot = std::max(static_cast<int>(level.secondsPerShot * Time::kFrameRate), 1);
    int frame = 0;
    const FightResult fight = Fight(driver, level.policy, [&] {
        if (options.draw && ++frame % framesPerShot == 0) {
            driver.Shot(fmt::format("{}/{:03}.png", level.shotsDir, frame / framesPerShot));
        }
    });
    if (options.draw) {
        driver.Wait(2);
        driver.Shot(level.shotsDir + "/end.png");
    }

    Json missions = Json::array();
    for (const ListMission& mission : MissionController::Instance->listMissions) missions.push_back(mission.isDone);
    const auto rounded = [](float value) { return std::round(static_cast<double>(value) * 100) / 100; };
    return Finish(driver,
                  {{"result", fight.OutcomeName()},
                   {"seconds", fight.seconds},
                   {"stars", fight.stars},
                   {"missions", missions},
                   {"livesLost", fight.livesLost},
                   {"damageTaken", rounded(fight.damageTaken)},
                   {"kills", fight.kills},
                   {"endX", rounded(PlayerController::instance->Position().x)},
                   {"enemyClasses", fight.enemyClasses},
                   {"stateHash", fmt::format("{:016x}", fight.stateHash)}},
                  fight.outcome != FightResult::Outcome::stuck);
}

}  // namespace zentrix

/*
 * Plays one map from a prepared save to its end: PrepareSave and the purse come first, EnterLevel
 * starts the battle, Fight runs it, and its score goes to Finish as one JSON object. Pictures are
 * drawn only when a folder for them is given.
 */
#include "playtest/level.h"

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "battle/hero/player_controller.h"
#include "battle/hud/ui_panel.h"
#include "data/data_utils.h"
#include "engine/core/time.h"
#include "playtest/report.h"

namespace zentrix {

int RunLevel(DriverOptions options, const LevelOptions& level) {
    options.draw = !level.shotsDir.empty();
    if (options.draw) std::filesystem::create_directories(level.shotsDir);
    Driver driver(options);
    PrepareSave(driver, level.level);
    // The campaign seldom sets out without these two.
    DataUtils::AddHPPack(1);
    DataUtils::AddCoinAndGame(0, UIPanel::pricesGemRevive);
    EnterLevel(driver, level.level);

    // At 60 frames a second, 5 s gives 300, so frame 600 is written as 002.png. The least is 1, as
    // a remainder by 0 is undefined.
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

    Json line = fight.Summary();
    line.update({{"endX", Rounded(PlayerController::instance->Position().x)},
                 {"enemyClasses", fight.enemyClasses},
                 {"stateHash", fmt::format("{:016x}", fight.stateHash)}});
    // Winning and losing both give true here; only a stuck fight gives false.
    return Finish(driver, line, fight.outcome != FightResult::Outcome::stuck);
}

}  // namespace zentrix

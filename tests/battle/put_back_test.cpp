#include <fmt/core.h>

#include <map>

#include "scenes/map_file.h"
#include "support/battle_test.h"

namespace zentrix {
namespace {

constexpr float kLeastSeconds = 1;

// Every pit of the 24 maps, as a runner from the left meets it: he stands at its lip, with the view as the run would
// have it there, falls in and is put back.
class PutBack : public BattleTest {
protected:
    struct Spot {
        std::string where;
        float seconds;  // of running from the spot to the lip
        float ground;   // the seconds that the outline before the lip, and the view's reach, have room for
    };

    std::vector<Spot> Spots(int chapter, int map) {
        PrepareSave(driver, {.chapter = chapter, .map = map});
        EnterLevel(driver, {.chapter = chapter, .map = map});
        AwaitLanding();
        const MapFile file = MapFile::Read(fmt::format("chapter{}_map{}", chapter, map));
        const std::vector<MapFile::Pit> pits = file.Pits();
        const MapController& level = *Battle().currentMap;
        const float speed = Hero().speedMoveMax;
        View().SetFollowing(false);

        std::vector<Spot> spots;
        for (std::size_t i = 0; i < pits.size(); ++i) {
            const MapFile::Pit& pit = pits[i];
            const float start = i == 0 ? file.grounds.front().surface.front().x : pits[i - 1].right;
            // A platform level with the ground carries the run on, and the pit opens where it ends.
            Vec2 lip{pit.left, *file.GroundAt(pit.left)};
            for (bool carried = true; carried;) {
                carried = false;
                for (const auto& [left, width] : file.platforms) {
                    if (std::abs(left.y - lip.y) < 0.15f && left.x <= lip.x + 0.25f && left.x + width > lip.x + 0.25f) {
                        lip = left + Vec2{width, 0};
                        carried = true;
                    }
                }
            }
            if (lip.x >= pit.right) continue;
            // A block may stand on the ground at the lip.
            lip.y = std::max(lip.y, Physics::Raycast(lip + Vec2{-0.15f, 10}, {0, -1}, 10, {Layer::Ground}).point.y);
            int zone = 0;
            while (level.RightEdge(zone) < lip.x) ++zone;

            Hero().SetPosition(lip + Vec2{-0.15f, kStandingY + 0.05f});
            View().cameraRig->rightBoundary = level.RightEdge(zone);
            View().cameraRig->leftBoundary = std::numeric_limits<float>::lowest();
            View().JumpTo(Hero().Position().x + kCameraLead);
            driver.WaitUntil(
                [] {
                    Hero().isReviving = true;
                    return Hero().isGround;
                },
                1);
            driver.Step(2);
            // Under a platform that is too low to stand beneath, the runner is on it instead.
            if (std::abs(Hero().Position().y - lip.y - kStandingY) > 0.1f) continue;

            // Locked inside the first zone whose edge lies beyond the lip, or on the way to it. A lock holds the view
            // where it was as the runner came in.
            const float trigger = level.checkpointZones[zone]->Position().x;
            const bool locked = trigger <= lip.x;
            View().currentCamBoidaries = zone;
            View().setBoudariesLeft = !locked;
            float wall = zone > 0 ? level.RightEdge(zone - 1) : std::numeric_limits<float>::lowest();
            if (locked) wall = View().cameraRig->leftBoundary = trigger + kCameraLead - View().Size().x;
            const float reach = std::min(lip.x - start, lip.x - wall - 1.5f);

            Hero().SetPosition({lip.x + 0.8f, pit.rim - 1});
            Hero().ResetPosRevive(false, 0);
            spots.push_back({fmt::format("chapter {} map {} pit {}", chapter, map, i),
                             (lip.x - Hero().Position().x) / speed, reach / speed});
        }
        driver.Restart();
        return spots;
    }
};

// Prints each pit whose put-back has less than a second of running before its lip: there a step, a block or a barrier
// ends the ground sooner than the map's outline shows.
TEST_F(PutBack, FromEveryPitShortOfItsLipAndNeverBehindTheViewsReach) {
    for (int chapter = 0; chapter < 3; ++chapter) {
        std::multimap<float, std::string> shortest;
        for (int map = 0; map < 8; ++map) {
            for (const auto& [where, seconds, ground] : Spots(chapter, map)) {
                shortest.emplace(seconds, where);
                EXPECT_GT(seconds, 0) << where;
                EXPECT_LE(seconds, std::max(ground, kLeastSeconds) + 0.05f) << where << ": behind the view's reach";
                if (seconds < kLeastSeconds)
                    fmt::print("{}: {:.2f} s, where the outline and the view have room for {:.2f} s\n", where, seconds,
                               ground);
            }
        }
        fmt::print("chapter {}: shortest {:.2f} s, at {}\n", chapter, shortest.begin()->first,
                   shortest.begin()->second);
    }
}

}  // namespace
}  // namespace zentrix

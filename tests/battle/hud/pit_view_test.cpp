#include <fmt/core.h>

#include <map>

#include "battle/hud/see_through.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "scenes/map_file.h"
#include "support/battle_test.h"

namespace zentrix {
namespace {

constexpr float kFrame = 1.0f / 60;
// A newcomer who runs at a pit needs this long to see it and jump.
constexpr float kLeastWarning = 1.5f;
// What lies on the border of the view is not seen yet.
constexpr float kBorder = 0.25f;
// The hero stops so far short of the view's right wall.
constexpr float kWallGap = 1.5f;
// A control that lets this much of the world through hides nothing.
constexpr float kOpaque = 0.5f;
// The liquid lies so far below the lower side of a pit.
constexpr float kLiquidDrop = 1.2f;

// How each lock of the run ends: at once, or once the hero has run up against the view's right wall and stood there,
// as one does who holds the run key all the while.
enum class Lock { clearsAtOnce, heldAtTheWall };

// A pit's near edge, as a runner meets it.
struct Edge {
    Vec2 lip;            // the corner where the floor ends
    Vec2 gap;            // the near end of the liquid's surface
    float seen;          // the runner's x from which both have stayed in open view
    float warning = -1;  // seconds of running from there
};

std::vector<Edge> EdgesOf(const MapFile& file) {
    std::vector<Edge> edges;
    for (const MapFile::Pit& pit : file.Pits()) {
        Vec2 lip{pit.left, *file.GroundAt(pit.left)};
        // A platform that goes on level from the lip carries the run on, and the edge is where it ends.
        for (bool carried = true; carried;) {
            carried = false;
            for (const auto& [left, width] : file.platforms) {
                if (std::abs(left.y - lip.y) < 0.15f && left.x <= lip.x + kBorder && left.x + width > lip.x + kBorder) {
                    lip = left + Vec2{width, 0};
                    carried = true;
                }
            }
        }
        edges.push_back({lip, {lip.x + kBorder, pit.rim - kLiquidDrop}, std::numeric_limits<float>::max()});
    }
    return edges;
}

// The real battle on each map: its camera, its controls and its hero's speed, with a stand-in for the hero that runs
// the ground to the right. Nothing else moves, so each lock ends when the run says.
class PitView : public BattleTest {
protected:
    // For every pit in order.
    std::vector<float> Warnings(int chapter, int map, Lock lock) {
        PrepareSave(driver, {.chapter = chapter, .map = map});
        EnterLevel(driver, {.chapter = chapter, .map = map});
        AwaitLanding();
        driver.Press(Key::Down);  // the controls show their keys, which is the most that they cover
        driver.Step(2);

        const MapFile file = MapFile::Read(fmt::format("chapter{}_map{}", chapter, map));
        std::vector<Edge> edges = EdgesOf(file);
        // Over a pit the runner jumps along a straight line to the other side.
        const auto surface = [&file](float x) {
            for (const MapFile::Pit& pit : file.Pits()) {
                if (x > pit.left && x < pit.right)
                    return Lerp(*file.GroundAt(pit.left), *file.GroundAt(pit.right),
                                (x - pit.left) / (pit.right - pit.left));
            }
            return *file.GroundAt(x);
        };

        SceneObject& runner = World::Create("Runner");
        float x = Hero().Position().x;
        const float standing = Hero().Position().y - surface(x);
        const float speed = Hero().speedMoveMax;
        View().cameraRig->Follow(runner);
        const std::vector<SeeThrough*> controls = Battle().uiDisplay->GetAllBelow<SeeThrough>();
        while (x < file.checkpoints.back().rightEdge) {
            bool running = true;
            if (!View().setBoudariesLeft) {
                const bool atWall = x >= View().WallX(kRightWall) - kWallGap;
                if (!View().CheckPoint() && atWall) break;
                if (lock == Lock::clearsAtOnce || atWall) {
                    Battle().enemyLockCam.clear();
                    View().OnUpdate(kFrame);
                }
                running = !atWall;
            }
            if (running) x += speed * kFrame;
            runner.SetPosition({x, surface(x) + standing});
            View().cameraRig->OnAfterFrame(kFrame);
            View().OnAfterFrame(kFrame);
            for (SeeThrough* control : controls) control->OnAfterFrame(kFrame);

            for (Edge& edge : edges) {
                if (edge.warning >= 0) continue;
                if (x >= edge.lip.x) {
                    edge.warning = std::max(edge.lip.x - edge.seen, 0.0f) / speed;
                    continue;
                }
                // Where the liquid lies below the view, the gap shows down to the view's bottom.
                const Vec2 gap{edge.gap.x, std::max(edge.gap.y, View().viewPos.min.y + 2 * kBorder)};
                edge.seen = InOpenView(edge.lip) && InOpenView(gap) ? std::min(edge.seen, x)
                                                                    : std::numeric_limits<float>::max();
            }
        }
        driver.Restart();

        std::vector<float> warnings;
        for (const Edge& edge : edges) warnings.push_back(edge.warning);
        return warnings;
    }

    // Inside the view, and under none of the controls that show.
    static bool InOpenView(Vec2 point) {
        const Rect view = View().viewPos.Grown(-kBorder);
        if (!view.Contains(point)) return false;
        const Vec2 onScreen = (point - Camera::main->Position()) * kArtPerWorldUnit;
        return std::ranges::none_of(Battle().uiDisplay->GetAllBelow<Image>(), [onScreen](const Image* image) {
            return image->Object().IsActiveInScene() && image->sprite && Opacity(*image) >= kOpaque &&
                   Rect::Around(image->Position(), image->Size()).Contains(onScreen);
        });
    }

    static float Opacity(const Image& image) {
        float alpha = image.color.a;
        for (const SceneObject* object = &image.Object(); object; object = object->Parent()) {
            if (const CanvasGroup* group = object->Get<CanvasGroup>()) alpha *= group->color.a;
        }
        return alpha;
    }
};

// One who holds the run key through a lock stands at the view's right wall when it clears, and a pit just beyond the
// edge is then upon him at once; every map keeps its pits far enough beyond the edges for him too.
TEST_F(PitView, EveryPitsNearEdgeIsInOpenViewForASecondAndAHalfOfRunning) {
    for (int chapter = 0; chapter < 3; ++chapter) {
        for (const Lock lock : {Lock::clearsAtOnce, Lock::heldAtTheWall}) {
            const char* locks = lock == Lock::clearsAtOnce ? "cleared at once" : "held at the wall";
            std::multimap<float, std::string> shortest;
            for (int map = 0; map < 8; ++map) {
                const std::vector<float> warnings = Warnings(chapter, map, lock);
                for (std::size_t pit = 0; pit < warnings.size(); ++pit) {
                    const std::string where = fmt::format("chapter {} map {} pit {}", chapter, map, pit);
                    EXPECT_GE(warnings[pit], kLeastWarning) << where << ", locks " << locks;
                    shortest.emplace(warnings[pit], where);
                }
            }
            fmt::print("{}, locks {}: shortest warning {:.2f} s\n", shortest.begin()->second, locks,
                       shortest.begin()->first);
        }
    }
}

}  // namespace
}  // namespace zentrix

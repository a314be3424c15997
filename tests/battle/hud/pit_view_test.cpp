#include <fmt/core.h>

#include <functional>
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
// A pit reads as a pit, and not as a step down, where so much of its liquid shows on the screen.
constexpr float kLeastLiquid = 48;  // pixels of the 1280 x 720 window
// The liquid is looked for in columns of the screen this far apart.
constexpr float kColumn = 2 / kArtPerWorldUnit;

// How each lock of the run ends: at once, or once the hero has run up against the view's right wall and stood there,
// as one does who holds the run key all the while.
enum class Lock { clearsAtOnce, heldAtTheWall };

// A pit's near edge, as a runner meets it.
struct Edge {
    MapFile::Pit pit;
    Vec2 lip;            // the corner where the floor ends
    Vec2 gap;            // the near end of the liquid's surface
    float seen;          // the runner's x from which both have stayed in open view
    float warning = -1;  // seconds of running from there
    // The least height of its liquid on the screen, in pixels, over the last stretch of the run before the lip.
    float liquidShown = std::numeric_limits<float>::max();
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
        edges.push_back({pit, lip, {lip.x + kBorder, pit.Liquid()}, std::numeric_limits<float>::max()});
    }
    return edges;
}

// The real battle on each map: its camera, its controls and its hero's speed, with a stand-in for the hero that runs
// the ground to the right. Nothing else moves, so each lock ends when the run says.
class PitView : public BattleTest {
protected:
    // Every pit in order.
    std::vector<Edge> Run(int chapter, int map, Lock lock) {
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
                const bool atWall = x >= View().WallX(kRightWall) - CameraController::kWallGap;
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
                if (x >= edge.lip.x - kLeastWarning * speed)
                    edge.liquidShown = std::min(edge.liquidShown, LiquidShown(edge.pit));
                // Where the liquid lies below the view, the gap shows down to the view's bottom.
                const Vec2 gap{edge.gap.x, std::max(edge.gap.y, View().viewPos.min.y + 2 * kBorder)};
                edge.seen = InOpenView(edge.lip) && InOpenView(gap) ? std::min(edge.seen, x)
                                                                    : std::numeric_limits<float>::max();
            }
        }
        driver.Restart();
        return edges;
    }

    // Inside the view, and under none of the pictures that hide the play.
    static bool InOpenView(Vec2 point) {
        const Rect view = View().viewPos.Grown(-kBorder);
        return view.Contains(point) && std::ranges::none_of(Hiding(), [point](Rect r) { return r.Contains(point); });
    }

    // The most of a pit's liquid that a column of the screen shows, in pixels above its bottom edge and outside every
    // picture that hides the play.
    static float LiquidShown(const MapFile::Pit& pit) {
        const Rect view = View().viewPos;
        const float surface = std::min(pit.Liquid(), view.max.y);
        const std::vector<Rect> hiding = Hiding();
        float most = 0;
        for (float x = std::max(pit.left, view.min.x); x <= std::min(pit.right, view.max.x); x += kColumn) {
            std::vector<std::pair<float, float>> hidden;
            for (const Rect& r : hiding) {
                if (r.min.x <= x && x <= r.max.x) hidden.emplace_back(r.min.y, r.max.y);
            }
            std::ranges::sort(hidden);
            float shown = 0, from = view.min.y;
            for (const auto& [bottom, top] : hidden) {
                shown += std::max(std::min(bottom, surface) - from, 0.0f);
                from = std::max(from, top);
            }
            most = std::max(most, shown + std::max(surface - from, 0.0f));
        }
        return most * kArtPerWorldUnit;
    }

    // Where in the world the screen's pictures hide the play.
    static std::vector<Rect> Hiding() {
        std::vector<Rect> hiding;
        for (const Image* image : Battle().uiDisplay->GetAllBelow<Image>()) {
            if (image->Object().IsActiveInScene() && image->sprite && Opacity(*image) > kHidingOpacity)
                hiding.push_back(WorldUnder(image->Position(), image->Size()));
        }
        return hiding;
    }

    static float Opacity(const Image& image) {
        float alpha = image.color.a;
        for (const SceneObject* object = &image.Object(); object; object = object->Parent()) {
            if (const CanvasGroup* group = object->Get<CanvasGroup>()) alpha *= group->color.a;
        }
        return alpha;
    }

    // Runs every map of each chapter both ways, and gives each pit's figure to `check`. Prints the least for each
    // chapter and way.
    void ForEveryPit(const char* what, float (*figure)(const Edge&),
                     const std::function<void(float, const std::string&)>& check) {
        for (int chapter = 0; chapter < 3; ++chapter) {
            for (const Lock lock : {Lock::clearsAtOnce, Lock::heldAtTheWall}) {
                const char* locks = lock == Lock::clearsAtOnce ? "cleared at once" : "held at the wall";
                std::multimap<float, std::string> least;
                for (int map = 0; map < 8; ++map) {
                    const std::vector<Edge> edges = Run(chapter, map, lock);
                    for (std::size_t pit = 0; pit < edges.size(); ++pit) {
                        const std::string where =
                            fmt::format("chapter {} map {} pit {}, locks {}", chapter, map, pit, locks);
                        check(figure(edges[pit]), where);
                        least.emplace(figure(edges[pit]), where);
                    }
                }
                fmt::print("{}: least {} {:.2f}\n", least.begin()->second, what, least.begin()->first);
            }
        }
    }
};

// One who holds the run key through a lock stands at the view's right wall when it clears, and a pit just beyond the
// edge is then upon him at once; every map keeps its pits far enough beyond the edges for him too.
TEST_F(PitView, EveryPitsNearEdgeIsInOpenViewForASecondAndAHalfOfRunning) {
    ForEveryPit(
        "warning (s)", [](const Edge& edge) { return edge.warning; },
        [](float warning, const std::string& where) { EXPECT_GE(warning, kLeastWarning) << where; });
}

// A drop from a high ledge or a slope that runs on down shows the lip and the soil below, and the pit reads as a step
// down until its liquid comes up from under the screen's bottom edge.
TEST_F(PitView, EveryPitsLiquidShowsForTheLastSecondAndAHalfBeforeItsLip) {
    ForEveryPit(
        "liquid (px)", [](const Edge& edge) { return edge.liquidShown; },
        [](float shown, const std::string& where) { EXPECT_GE(shown, kLeastLiquid) << where; });
}

}  // namespace
}  // namespace zentrix

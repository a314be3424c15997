/*
 * Builds two scenes of buttons in code, registers a builder for each with the scene manager and
 * then loads the first. Both builders start from the same titled screen with a running log, and
 * put grids on it that each carry a panel component. The second builder also adds tabs that choose
 * between three grids, and hidden cards that it hands to ADManager.
 */
#include "publisher/demo/demo_scenes.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "publisher/demo/demo_panels.h"
#include "widgets/widgets.h"

namespace zentrix {
namespace {

constexpr Vec2 kButtonSize{256, 72}, kButtonGap{16, 16};

// The latest lines of the log.
class LogView : public Component {
public:
    static constexpr size_t kLines = 20;

    void OnCreate() override {
        for (size_t i = 0; i < kLines; ++i) {
            // Row 0 sits at y 266 and row 19 at 266 - 28 * 19 = -266, so the column is centred on
            // 0. The last row takes the newest line.
            rows_.push_back(
                &AddText(Object(), "Line", {0, 266 - 28.0f * i, 590, 26}, "", 17, palette::kMist, Align::Left));
        }
        Log::written.Connect(*this, [this](LogLevel, std::string_view line) { waiting_.emplace_back(line); });
    }

    // Not as they are written: setting a text may itself write to the log.
    void OnAfterFrame(float /*deltaTime*/) override {
        // The exchange empties the queue before the loop starts, so a line logged by SetText lands
        // in the fresh vector and waits for the next frame instead of growing the one being
        // walked.
        for (const std::string& line : std::exchange(waiting_, {})) {
            for (size_t i = 0; i + 1 < kLines; ++i) rows_[i]->SetText(rows_[i + 1]->GetText());
            rows_.back()->SetText(line);
        }
    }

private:
    std::vector<Text*> rows_;
    std::vector<std::string> waiting_;
};

// Shows one of its panels at a time, by their tabs.
class CanvasManager : public Component {
public:
    CanvasManager(Tabs tabs, std::vector<SceneObject*> panels) : tabs_(std::move(tabs)), GamePanel(std::move(panels)) {}

    void OnFirstActivation() override {
        tabs_.OnChosen(*this, [this](int index) { Show(index); });
        // AddPanel leaves its grids active, so this first call is what hides all but one.
        Show(0);
    }

private:
    void Show(int index) {
        tabs_.Select(index);
        for (int i = 0; SceneObject * panel : GamePanel) panel->SetActive(i++ == index);
    }

    Tabs tabs_;
    std::vector<SceneObject*> GamePanel;
};

SceneObject& AddDemoScreen(std::string_view title) {
    // Both builders come through here, so a FirstIn is made only when the world holds none.
    if (World::FindAll<FirstIn>().empty()) World::Create("FirstIn").Add<FirstIn>();
    const Screen screen = AddScreen(AddCanvas("Demo"), "Screen", title);
    screen.back.SetActive(false);
    screen.root.SetActive(true);
    AddImage(screen.root, "Log", {304, -40, 630, 600}, "well").Object().Add<LogView>();
    return screen.root;
}

template <class Panel>
SceneObject* AddPanel(SceneObject& screen, std::string name) {
    SceneObject& grid = AddGrid(screen, std::move(name), {-326, -70}, kButtonSize, kButtonGap, 2).Object();
    grid.Add<Panel>();
    return &grid;
}

SceneObject* AddPlaceholder(SceneObject& screen, std::string name, Box box, std::string_view label) {
    SceneObject& card = AddImage(screen, std::move(name), box, "plate").Object();
    AddLabel(card, "Label", {0, 0, box.w - 20, 40}, label, 28);
    card.SetActive(false);
    return &card;
}

void BuildMainScene() {
    AddPanel<MainPanel>(AddDemoScreen("平台桥接演示"), "MainPanel");
}

void BuildAdScene() {
    SceneObject& screen = AddDemoScreen("全部功能");
    AddGrid(screen, "MainPanel", {540, 324}, {160, 64}, {}).Object().Add<MainPanel>();
    const Tabs tabs = AddTabs(screen, "Tab", {-326, 228, 540, 64}, {"账号", "广告", "其他"});
    // Tabs and panels are matched by position alone: index 1 is the second tab and shows AdsPanel,
    // so a change to one list needs the same change in the other.
    screen.Add<CanvasManager>(
        tabs, std::vector{AddPanel<LoginPanel>(screen, "LoginPanel"), AddPanel<AdsPanel>(screen, "AdsPanel"),
                          AddPanel<OtherPanel>(screen, "OtherPanel")});

    auto& ads = screen.Add<ADManager>();
    ads.banner = AddPlaceholder(screen, "banner", {0, -324, 640, 64}, "横幅广告");
    ads.inter = AddPlaceholder(screen, "inter", {304, 150, 480, 140}, "插屏广告");
    ads.video = AddPlaceholder(screen, "video", {304, 0, 480, 140}, "激励视频");
    ads.bigNative = AddPlaceholder(screen, "bigNative", {304, -150, 480, 140}, "原生大图");
}

}  // namespace

void StartBridgeDemo() {
    SceneManager::Get().Add(std::string(MainPanel::kMainScene), BuildMainScene);
    SceneManager::Get().Add(std::string(MainPanel::kAdScene), BuildAdScene);
    SceneManager::Load(MainPanel::kMainScene);
}

}  // namespace zentrix

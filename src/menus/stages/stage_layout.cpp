/*
 * Builds the chapter screen: a picture with map buttons for each chapter, the marker, the star
 * total, the mode buttons and the info box. StageManager keeps pointers to what changes later. The
 * chapters start hidden, and OnSwitchedOn shows the one that was chosen. Texts left empty in the
 * info box are filled by FillMapInfo when a map is chosen.
 */
#include "menus/main/main_menu_controller.h"
#include "menus/stages/map_level_controll.h"
#include "menus/stages/stage_manager.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

// Each chapter's picture, and where its maps lie on the drawn path, in the picture's own coordinates.
struct ChapterArt {
    const char* picture;
    std::array<Vec2, kMapsPerChapter> stops;
};

// Indexed by the chapter's number from 0. The stops follow the order of the maps, so moving an
// entry moves that map's button.
constexpr std::array<ChapterArt, kChapterCount> kChapters{{
    {"stages/forest/map",
     {{{100, 530}, {275, 555}, {205, 385}, {335, 275}, {440, 392}, {635, 545}, {795, 480}, {725, 310}}}},
    {"stages/lab/map",
     {{{105, 300}, {290, 310}, {170, 470}, {345, 550}, {520, 440}, {650, 555}, {800, 490}, {690, 320}}}},
    {"stages/desert/map",
     {{{95, 395}, {195, 550}, {390, 540}, {335, 365}, {500, 300}, {595, 470}, {790, 520}, {735, 320}}}},
}};

}  // namespace

StageManager& StageManager::Build(SceneObject& parent) {
    const Screen screen = AddScreen(parent, "StageMap", "");
    auto& self = screen.root.Add<StageManager>();
    self.txtStageName = &screen.title;
    screen.backdrop.SetSprite("");
    screen.back.onClick.Connect(self, [&self] {
        MainMenuController::SoundClickButton();
        MainMenuController::Instance->BackToMain(self.Object());
    });

    for (int stage = 0; stage < kChapterCount; ++stage) {
        Chapter& chapter = self.gStages[stage];
        const ChapterArt& art = kChapters[stage];
        chapter.root = &AddImage(screen.root, "Stage" + std::to_string(stage + 1), kWholeView, art.picture).Object();
        // Puts the picture behind the screen's other children, such as the title and the back
        // button, which were added before it.
        chapter.root->SetSiblingIndex(0);
        chapter.root->SetActive(false);
        for (int index = 0; index < kMapsPerChapter; ++index) {
            // The picture's coordinates start at its top left with y downward, while nodes are
            // placed from the centre with y upward. A stop in the middle becomes {0, 0}, and one
            // above it gets a positive y.
            const Vec2 at{art.stops[index].x - kWholeView.w / 2, kWholeView.h / 2 - art.stops[index].y};
            chapter.maps[index] = &MapLevelControll::Build(*chapter.root, stage, index, at);
        }
    }
    // The screen is only its first parent. InitLevelSelectEffect hangs it on the button of the
    // chosen map.
    self.gLevelEffect = &AddImage(screen.root, "Marker", {0, 62}, "menu/stage/pointer").Object();
    self.gLevelEffect->Add<Sway>(Swing{.seconds = 0.8f, .move = {0, 5}});

    SceneObject& total = AddImage(screen.root, "TotalStars", {-540, 248, 164, 52}, "pill").Object();
    self.txtTotalStageStars = AddAmount(total, "Stars", {0, 1, 144, 40}, "star_on").text;

    SceneObject& modes = AddImage(screen.root, "Modes", {-200, -320, 600, 120}, "plate").Object();
    constexpr std::array kModeNames{"普通", "困难", "超级困难"};
    for (int mode = 0; mode < std::ssize(kModeNames); ++mode) {
        // The centres lie at -190, 0 and 190, which leaves 10 between buttons 180 wide.
        const Box box{static_cast<float>(mode - 1) * 190, 11, 180, 68};
        // The index is also the mode's number, as ChooseMode takes it. FetchStageData finds the
        // lock icon by name and hides it once the mode is open.
        self.btnModes[mode] =
            &AddButton(modes, "Mode" + std::to_string(mode), box, kModeNames[mode], Hue::navy, "lock");
        self.btnModes[mode]->onClick.Connect(self, [&self, mode] {
            MainMenuController::SoundClickButton();
            self.ChooseMode(mode);
        });
    }
    self.BuildInfoBox();
    return self;
}

void StageManager::BuildInfoBox() {
    SceneObject& box = AddImage(Object(), "Info", {440, -50, 380, 600}, "panel").Object();
    box.Add<PopIn>();
    SceneObject& ribbon = AddImage(box, "Ribbon", {0, 284, 350, 78}, "ribbon").Object();
    txtLevel = &AddLabel(ribbon, "Level", {0, 7, 220, 42}, "", 34);

    AddText(box, "Heading", {0, 228, 300, 30}, "任务目标", 26, palette::kBrown);
    // The rows land at 172, 100 and 28. At a height of 66 and a step of 72 they leave gaps of 6,
    // and the last ends at -5, above the next heading.
    float y = 172;
    for (MissionRow& mission : missions) {
        SceneObject& row = AddImage(box, "Mission", {0, y, 324, 66}, "well_paper").Object();
        row.Add<BtnSelectMission>();
        mission.star = &AddIcon(row, "Star", {-130, 0, 44, 44});
        mission.name = &AddText(row, "Name", {26, -1, 252, 58}, "", 24, palette::kBrown, Align::Left);
        y -= 72;
    }

    AddText(box, "Heading", {0, -30, 300, 30}, "可能获得", 26, palette::kBrown);
    const Box cell{0, 0, 96, 96};
    // Holds the gems and two reward slots in one line: 3 * 96 + 2 * 12 = 312 of the box's 380.
    SceneObject& rewards = AddGrid(box, "Rewards", {0, -102}, {cell.w, cell.h}, {12, 0}).Object();
    const ItemFrame gems = AddItemFrame(rewards, "Gems", cell);
    // This frame's content is the same for every map, so it is set once and FillMapInfo only shows
    // or hides it. The slots beside it are filled by MapLevelControll::GetMapInfo.
    gems.Show("frame_epic", "gem", false, "三星");
    gems.icon->SetSize({56, 56});
    imgItemDiamond = gems.root;
    for (ItemFrame& slot : imgItemReward) slot = AddItemFrame(rewards, "Reward", cell);

    // It takes taps for a locked map too. FillMapInfo only greys it, and StartLevel answers with a
    // notice.
    btnStart = &AddButton(box, "Start", {0, -218, 310, 92}, "");
    OnClick(*btnStart, *this, &StageManager::StartLevel);
}

}  // namespace zentrix

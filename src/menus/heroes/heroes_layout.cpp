/*
 * Builds the widgets of the heroes screen and stores pointers to them for the rest of PanelHeroes.
 * Build makes the stage with the heroes and their tiles, then the plate with its two tabs, then
 * the skill popup, which goes under a separate overlay. Clicks are wired here to methods such as
 * HeroOnClick, ChooseTab and EvolveHero. Several widgets share one place on purpose, so the code
 * that shows one has to hide the other.
 */
#include "engine/animation/skeleton_animation.h"
#include "menus/equipment/equipment_item.h"
#include "menus/heroes/hero_preview.h"
#include "menus/heroes/panel_heroes.h"
#include "menus/main/main_menu_controller.h"
#include "menus/popups/sparkles.h"
#include "widgets/motion.h"

namespace zentrix {

PanelHeroes& PanelHeroes::Build(SceneObject& parent, SceneObject& overlay) {
    const Screen screen = AddScreen(parent, "HeroesScreen", "英雄");
    auto& self = screen.root.Add<PanelHeroes>();
    screen.back.onClick.Connect(self, [&self] {
        MainMenuController::SoundClickButton();
        MainMenuController::Instance->BackToMainFromHero(self.Object());
    });
    self.BuildStage();
    self.BuildInfo();
    self.BuildSkillPopup(overlay);
    return self;
}

void PanelHeroes::BuildStage() {
    SceneObject& stage = AddNode(Object(), "Stage", {-230, 0});
    AddImage(stage, "Platform", {0, -28}, "menu/heroes/platform");
    for (int index = 0; index < std::ssize(allHeroes_); ++index) {
        HeroChoose& hero = allHeroes_[index];
        // Hero numbers count from 1, while allHeroes_ and HeroOnClick count from 0.
        hero.heroIndex = index + 1;
        // The previews all stand on the same spot of the platform, so one at a time should be
        // active.
        hero.preview = &AddHeroPreview(stage, index, {-10, -186}, 2.5f, "idle");
        hero.preview->Object().Add<PopIn>();

        // Tiles go downwards in steps of 156: the first at y = 190, the second at 34, which leaves
        // 20 between tiles of 136.
        const Box box{-540, 190 - 156 * static_cast<float>(index), 136, 136};
        const char* picture = index == 0 ? "menu/heroes/tile_thomas" : "menu/heroes/tile_jessie";
        Button& tile = AddImageButton(Object(), "P" + std::to_string(index + 1), box, picture);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        tile.onClick.Connect(*this, [this, index] {
            MainMenuController::SoundClickButton();
            HeroOnClick(index);
        });
        hero.imgSelected = &AddImage(tile.Object(), "Selected", {0, 0, 156, 156}, "selection").Object();
        // The veil and its padlock are children of the tile, and imgLock points to the veil, so
        // switching that one object shows or hides both.
        Image& veil = AddImage(tile.Object(), "Locked", {0, 0, 118, 118}, "rounded");
        veil.color = palette::kInk.WithAlpha(0.5f);
        AddIcon(veil.Object(), "Lock", {36, -32, 44, 50}, "lock");
        hero.imgLock = &veil.Object();
    }
    pEvolve_ = &AddSparkles(stage, {0, -20});
    imgAllStars_ = AddStars(stage, "Stars", {0, 226, 280, 54}, DataUtils::MAX_STARS);
    SceneObject& ribbon = AddImage(stage, "Ribbon", {0, -296, 380, 84}, "ribbon").Object();
    txtPlayerName_ = &AddLabel(ribbon, "Name", {0, 8, 240, 46}, "", 36);
}

void PanelHeroes::BuildInfo() {
    SceneObject& plate = AddImage(Object(), "Plate", {320, -72, 600, 544}, "plate").Object();
    btnTabs_ = AddTabs(Object(), "HeroTab", {320, 228, 480, 68}, {"属性", "装备"});
    btnTabs_.OnChosen(*this, [this](int tab) {
        MainMenuController::SoundClickButton();
        ChooseTab(tab);
    });

    gHeroInfo_ = &AddNode(plate, "HeroInfo");
    txtHealth_ = AddStatRow(*gHeroInfo_, {-142, 222, 276, 52}, "menu/icons/stat_health", "生命").value;
    txtMoveSpeed_ = AddStatRow(*gHeroInfo_, {142, 222, 276, 52}, "menu/icons/stat_speed", "移动速度").value;
    weaponStats_ = ShowItemInfo(*gHeroInfo_, {0, 107, 560, 174}, 2);
    for (const int skill : {0, 1}) {
        // Two columns of 276 centred on -142 and 142 leave a gap of 8; the stat rows above and the
        // pieces and buttons below use the same columns.
        const Box box{skill == 0 ? -142.0f : 142.0f, -46, 276, 108};
        Button& button = AddImageButton(*gHeroInfo_, "Skill" + std::to_string(skill), box, "button_navy");
        button.onClick.Connect(*this, [this, skill] { ShowSkillInfo(skill); });
        // Both buttons start with the default skill's picture. The second one's icon is kept in
        // imgHeroSkin_, so that it can be changed for each hero.
        Image& icon = AddIcon(button.Object(), "Icon", {-80, 3, 82, 82}, hSkillDefault.sprSkill);
        AddLabel(button.Object(), "Label", {30, 4, 120, 40}, skill == 0 ? "通用技能" : "专属技能", 28);
        AddIcon(button.Object(), "Info", {110, 4, 30, 30}, "info");
        if (skill == 1) imgHeroSkin_ = &icon;
    }
    // Hangs on the icon stored by the loop above, so it has to come after that loop.
    imgLock_ = &AddIcon(imgHeroSkin_->Object(), "Lock", {24, -20, 38, 44}, "lock").Object();

    gPartHero_ = &AddImage(*gHeroInfo_, "Pieces", {-142, -180, 276, 112}, "well").Object();
    AddAmount(*gPartHero_, "Heading", {0, 24, 220, 36}, "piece", "英雄碎片");
    imgProgress_ = AddBar(*gPartHero_, "Bar", {0, -22, 240, 34});
    // Takes the place of the pieces box once the hero can rise no further.
    gMaxText_ = &AddLabel(*gHeroInfo_, "Max", {-142, -178, 260, 48}, "<color=yellow>已达最高等级</color>", 36).Object();

    // Unlock and upgrade share this box, since a hero needs one or the other.
    const Box action{142, -180, 276, 108};
    Button& unlock = AddButton(*gHeroInfo_, "Unlock", action, "解锁", Hue::green);
    OnClick(unlock, *this, &PanelHeroes::UnlockHero);
    gButtonUnlock_ = &unlock.Object();
    Button& upgrade = AddImageButton(*gHeroInfo_, "LevelUp", action, "button_gold");
    OnClick(upgrade, *this, &PanelHeroes::EvolveHero);
    gButtonLevelUp_ = &upgrade;
    SceneObject& face = AddGrid(upgrade.Object(), "Face", {0, 4}, {220, 40}, {}, 1).Object();
    AddLabel(face, "Label", {0, 0, 220, 40}, "升级", 34);
    const Amount price = AddAmount(face, "Price", {0, 0, 220, 34}, "coin");
    gUpgradeText_ = price.root;
    txtPriceUpdate_ = price.text;

    gAllEquippedItem_ = &AddNode(plate, "Gear");
    // Indexed by the value of eType, so the order must follow that enumeration.
    constexpr std::array kKindNames{"鞋子", "背包", "手套", "头盔", "护甲", "武器"};
    SceneObject& cells = AddGrid(*gAllEquippedItem_, "Cells", {0, 106}, {116, 116}, {64, 42}, 3).Object();
    // Cells are created from the highest kind down, which sets their order in the grid. lstEquip_
    // is still filled by kind, so a lookup needs no reversing.
    for (int kind = kKindCount - 1; kind >= 0; --kind) {
        EquipmentItem& cell = EquipmentItem::Build(cells, ToString(static_cast<eType>(kind)), {0, 0, 116, 116});
        cell.btnItem->onClick.Connect(cell, [&cell] { cell.ShowItemInfo(); });
        AddText(cell.Object(), "Kind", {0, -75, 116, 28}, kKindNames[kind], 23, palette::kMist);
        lstEquip_[kind] = &cell;
    }
    txtHealthDis_ = AddStatRow(*gAllEquippedItem_, {0, -114, 520, 48}, "menu/icons/stat_health", "生命").value;
    txtDamageDis_ = AddStatRow(*gAllEquippedItem_, {0, -167, 520, 48}, "menu/icons/stat_damage", "伤害").value;
    // Despite its name, this field holds the value of the movement speed row.
    txtTotalPower_ = AddStatRow(*gAllEquippedItem_, {0, -220, 520, 48}, "menu/icons/stat_speed", "移动速度").value;
}

void PanelHeroes::BuildSkillPopup(SceneObject& overlay) {
    const Modal modal = AddModal(overlay, "SkillInfo", "技能", {680, 300}, PanelLook::paper);
    // The popup hangs under the overlay and not under this screen's object, so the panel reaches
    // it through this pointer.
    gSkillPopup_ = &modal.root;
    OnClick(modal.close, *this, &PanelHeroes::HideSkillInfo);
    imgSkillImage_ = &AddIcon(modal.body, "Icon", {-220, -12, 140, 140});
    txtSkillTitle_ = &AddLabel(modal.body, "Name", {86, 42, 420, 44}, "", 34, Align::Left);
    txtSkillContent_ = &AddText(modal.body, "Text", {86, -38, 420, 96}, "", 28, palette::kBrown, Align::Left);
    // Overlaps the skill text above, so the two are meant to be shown in turn: the description, or
    // the note that two stars are needed.
    txtTitleUnlock_ = &AddText(modal.body, "Unlock", {86, -12, 420, 60}, "英雄升至2星解锁", 38, palette::kBrown);
}

}  // namespace zentrix

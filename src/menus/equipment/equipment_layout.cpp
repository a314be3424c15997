/*
 * Builds the widgets of the equipment screen and connects them to EquipmentManager's methods.
 * Build lays out the inventory, the details and the actions, then makes the two pop-ups, and last
 * listens for inventory changes. Several widgets lie in the same place, and the manager's Draw
 * picks which of them is on. The action buttons are children of the details, so LayOutDetails has
 * to run before LayOutActions.
 */
#include "data/data_utils.h"
#include "menus/equipment/disassemble_manager.h"
#include "menus/equipment/equipment_manager.h"
#include "menus/equipment/piece_offer.h"
#include "menus/main/main_menu_controller.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

// The list spans -628 to -16, the selected column -6 to 306 and the worn column 316 to 628, so the
// gaps are 10 wide and the whole is centred on 0.
constexpr float kListX = -322, kListWidth = 612;
constexpr float kSelectedX = 150, kWornX = 472, kCardWidth = 312;
constexpr float kActionY = -317;
// Four rows of the five columns set in LayOutInventory: 4 cells of 104 and 3 gaps of 12 take 452
// of the list's height of 468.
constexpr int kSlotsInView = 20;

SceneObject& AddPlate(SceneObject& parent, std::string name, Box box) {
    Image& plate = AddImage(parent, std::move(name), box, "plate");
    // Stops clicks between the widgets from falling through to the full-view background button,
    // which would cancel the selection.
    plate.blocksInput = true;
    return plate.Object();
}

SceneObject& AddColumn(SceneObject& parent, std::string name, float x, std::string_view title, const char* banner) {
    SceneObject& plate = AddPlate(parent, std::move(name), {x, -12, kCardWidth, 526});
    AddLabel(AddImage(plate, "Banner", {0, 262, 190, 44}, banner).Object(), "Label", {0, 1, 150, 34}, title, 24);
    return plate;
}

}  // namespace

EquipmentManager& EquipmentManager::Build(SceneObject& parent, SceneObject& overlay) {
    const Screen screen = AddScreen(parent, "Equipment", "装备");
    auto& manager = screen.root.Add<EquipmentManager>();
    OnClick(screen.back, manager, &EquipmentManager::BackToMainMenu);

    auto& background = AddNode(screen.root, "Background", kWholeView).Add<Button>();
    background.reacts = false;
    // Placed behind all else on the screen; in front it would take the clicks meant for the other
    // widgets.
    background.Object().SetSiblingIndex(0);
    OnClick(background, manager, &EquipmentManager::DoCancelDisassemble);

    manager.LayOutInventory();
    manager.LayOutDetails();
    manager.LayOutActions();
    // Runs after the layouts, so that their buttons exist by now. Cells are built later and get
    // their handler in CheckInitNewItem.
    for (Button* button : screen.root.GetAllBelow<Button>()) {
        if (button != &background) button->onClick.Connect(manager, MainMenuController::SoundClickButton);
    }
    manager.gBuyMore_ = &PieceOffer::Build(overlay);
    manager.disassembleManager_ = &DisassembleManager::Build(overlay);
    DataUtils::inventoryChanged.Connect(manager, [&manager] {
        // While the screen is off nothing needs redrawing, as OnSwitchedOn refreshes it anyway.
        if (manager.IsOn()) manager.RefreshInventory();
    });
    return manager;
}

void EquipmentManager::LayOutInventory() {
    SceneObject& plate = AddPlate(Object(), "Inventory", {kListX, -30, kListWidth, 490});
    trContain_ = &AddScrollGrid(plate, "List", {0, -4, kListWidth - 12, 468}, {kCellSide, kCellSide}, {12, 12}, 5);
    // SortingItem gives the cells the indices from 0, which puts these slots behind them in the
    // grid.
    for (int i = 0; i < kSlotsInView; ++i) {
        Image& slot = AddImage(trContain_->content->Object(), "Slot", {0, 0, kCellSide, kCellSide}, "frame_empty");
        slot.color = palette::kWhite.WithAlpha(0.35f);
        emptySlots_.push_back(&slot.Object());
    }
    emptyHint_ = &AddNode(plate, "Empty");
    AddIcon(*emptyHint_, "Crate", {0, 50, 200, 200}, "menu/workshop/empty_crate");
    AddText(*emptyHint_, "Text", {0, -90, 520, 80}, "这里还空着\n通关、开宝箱或逛黑市都能得到碎片", 25, palette::kMist);

    // The labels after the first must follow kKindOrder, because the tab's number less one is the
    // index there: tab 3, gloves, reads element 2.
    btnTabs_ = AddTabs(Object(), "Kind", {kListX, 242, kListWidth, 64},
                       {"碎片", "武器", "护甲", "手套", "头盔", "背包", "鞋子"});
    btnTabs_.OnChosen(*this, [this](int tab) { ChooseTab(tab); });

    // Lies where the cancel button of gSellGroup_ lies; Draw shows one or the other.
    btnMultiSelect_ = &AddButton(Object(), "MultiSelect", {kListX - 206, kActionY, 200, 68}, "批量分解", Hue::blue);
    OnClick(*btnMultiSelect_, *this, &EquipmentManager::MultiSelect);
    gSellGroup_ = &AddNode(Object(), "SellGroup", {kListX, kActionY});
    OnClick(AddButton(*gSellGroup_, "CancelSell", {-206, 0, 200, 68}, "取消", Hue::blue), *this,
            &EquipmentManager::DoCancelDisassemble);
    SceneObject& pill = AddImage(*gSellGroup_, "Value", {0, 0, 190, 52}, "pill").Object();
    txtSellValue_ = AddAmount(pill, "Coins", {0, 0, 170, 38}, "coin").text;
    OnClick(AddButton(*gSellGroup_, "Sell", {206, 0, 200, 68}, "分解", Hue::red), *this,
            &EquipmentManager::DoDisassblem);
}

void EquipmentManager::LayOutDetails() {
    workshop_ = &AddNode(Object(), "Workshop", {(kSelectedX + kWornX) / 2, 0});
    AddSunburst(*workshop_, {0, 70, 440, 440}, palette::kCyan.WithAlpha(0.35f));
    AddIcon(*workshop_, "Anvil", {0, 20, 380, 380}, "menu/workshop/anvil");
    AddIcon(*workshop_, "Hammer", {96, 128, 200, 200}, "menu/workshop/hammer")
        .Object()
        .Add<Sway>(Swing{.seconds = 1.6f, .move = {0, 6}, .tilt = 12});
    SceneObject& note = AddImage(*workshop_, "Note", {0, -222, 520, 104}, "plate").Object();
    txtWorkshop_ = &AddText(note, "Text", {0, 0, 480, 80}, "", 26, palette::kWhite);

    details_ = &AddNode(Object(), "Details");
    SceneObject& selected = AddColumn(*details_, "Selected", kSelectedX, "选中物品", "banner_orange");
    itemSelectInfo_ = ItemCard(selected, "Card", {0, -6}, kCardWidth - 28);
    SceneObject& worn = AddColumn(*details_, "Worn", kWornX, "当前装备", "banner_navy");
    itemEquipInfo_ = ItemCard(worn, "Card", {0, -6}, kCardWidth - 28);
    // Takes the place of the worn card when WornItem finds nothing of that kind.
    nothingWorn_ = &AddNode(worn, "Nothing");
    nothingWornIcon_ = AddItemFrame(*nothingWorn_, "Frame", {0, 40, 140, 140}).icon;
    AddText(*nothingWorn_, "Text", {0, -64, 280, 40}, "这个部位还没有装备", 24, palette::kMist);
}

// Craft, GetMore, Upgrade and Max share the left place, Remove and Equip the right one.
// DrawActions and UpdateStar leave exactly one on in each, so a new button here needs a condition
// that excludes the others.
void EquipmentManager::LayOutActions() {
    const Box main{kSelectedX, kActionY, kCardWidth, 72};
    const Box other{kWornX, kActionY, kCardWidth, 72};
    btnUnlock_ = &AddButton(*details_, "Craft", main, "制作");
    btnGetMore_ = &AddButton(*details_, "GetMore", main, "获取碎片", Hue::green, "piece");
    btnRemove_ = &AddButton(*details_, "Remove", other, "分解选中的碎片", Hue::red);
    btnReplace_ = &AddButton(*details_, "Equip", other, "装备", Hue::green);

    btnUpgrade_ = &AddImageButton(*details_, "Upgrade", main, "button_gold");
    txtUpgrade_ = &AddLabel(btnUpgrade_->Object(), "Label", {-84, 4, 100, 44}, "", 30);
    SceneObject& pill = AddImage(btnUpgrade_->Object(), "Price", {54, 4, 170, 44}, "pill").Object();
    upgradePrice_ = AddAmount(pill, "Amount", {0, 0, 154, 34}, "coin");
    gTextMax_ = &AddLabel(*details_, "Max", main, "<color=#ffd230>已达最高等级</color>", 30).Object();

    // These handlers expect a selection, which their place under details_ provides: it is hidden
    // while nothing is selected.
    OnClick(*btnUnlock_, *this, &EquipmentManager::UnlockThisItem);
    OnClick(*btnGetMore_, *this, &EquipmentManager::GetMoreItem);
    OnClick(*btnRemove_, *this, &EquipmentManager::RemoveSelectedItem);
    OnClick(*btnReplace_, *this, &EquipmentManager::EquipItem);
    OnClick(*btnUpgrade_, *this, &EquipmentManager::UpgradeItem);
}

}  // namespace zentrix

/*
 * Builds and runs the pop-up that turns one pile into coins, and prices a group of entries. Show
 * keeps the entry and displays its price; the red button closes the pop-up, has EquipmentManager
 * remove the entry and then pays. Switching off forgets the entry, so Show must come before each
 * confirmation.
 */
#include "menus/equipment/disassemble_manager.h"

#include <fmt/core.h>

#include "data/counts.h"
#include "data/data_utils.h"
#include "engine/platform/input.h"
#include "menus/equipment/equipment_manager.h"

namespace zentrix {

// Adds the prices with their fractions and cuts once at the end: two items at 1.5 bring 3, where
// cutting each would bring 2.
int DisassemblyValue(const std::vector<ItemRef>& items) {
    double sum = 0;
    for (const ItemRef& item : items) sum += DataUtils::GetSellPrice(*item);
    return Saturated(sum);
}

DisassembleManager& DisassembleManager::Build(SceneObject& parent) {
    const Modal modal = AddModal(parent, "Disassembly", "分解", {560, 420});
    auto& popup = modal.root.Add<DisassembleManager>();
    AddText(modal.body, "Question", {0, 124, 480, 36}, "确定把这些碎片全部分解成金币吗？", 25, palette::kMist);
    SceneObject& well = AddImage(modal.body, "Trade", {0, 8, 480, 170}, "well").Object();
    popup.frame_ = AddItemFrame(well, "Item", {-146, 0, 128, 128});
    AddImage(well, "Arrow", {}, "back").Object().localScale.x = -1;
    AddIcon(well, "Coins", {140, 18, 160, 128}, "menu/shop/coins");
    popup.txtReward_ = &AddLabel(well, "Reward", {140, -56, 180, 38}, "", 30);
    popup.txtReward_->color = palette::kGold;

    modal.close.onClick.Connect(popup, [&popup] { popup.ClosePopup(); });
    AddButton(modal.body, "ConfirmDisassembly", {0, -130, 230, 72}, "确定分解", Hue::red)
        .onClick.Connect(popup, [&popup] { popup.DisassebleItem(); });
    return popup;
}

void DisassembleManager::Show(ItemRef item) {
    iDisassemble_ = std::move(item);
    ShowItem(frame_, *iDisassemble_, fmt::format("x{}", iDisassemble_->pices));
    txtReward_->SetText(fmt::format("x {}", static_cast<float>(DataUtils::GetSellPrice(*iDisassemble_))));
    SetActive(true);
}

void DisassembleManager::DisassebleItem() {
    // Closing switches the component off, which clears iDisassemble_; this copy keeps the entry
    // for the steps below. Without an entry nothing is removed or paid.
    const ItemRef item = iDisassemble_;
    ClosePopup();
    if (!item) return;
    // Taken first: coins may complete a quest, and that saves everything.
    EquipmentManager::Instance->DoDisassemble(item);
    DataUtils::AddCoinAndGame(DisassemblyValue({item}), 0);
}

void DisassembleManager::OnFrame(float) {
    if (Input::Pressed(Key::Escape)) ClosePopup();
}

}  // namespace zentrix

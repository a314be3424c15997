#pragma once

#include <vector>

#include "menus/items/item_views.h"

namespace zentrix {

class DisassembleManager;
class EquipmentItem;
class PieceOffer;

// The equipment screen: the inventory on the left, the chosen entry and the worn item of its kind on the right.
class EquipmentManager : public Component {
public:
    // Its two pop-ups go to `overlay`.
    static EquipmentManager& Build(SceneObject& parent, SceneObject& overlay);

    void ChooseTab(int tab);
    void ChooseItem(ItemRef item);  // null clears the selection
    void MultiSelect();
    void DoCancelDisassemble();
    void BackToMainMenu() { SetActive(false); }

    // equipment_operations.cpp: each acts on the selection.
    void UnlockThisItem();
    void UpgradeItem();
    void EquipItem();
    void GetMoreItem();
    void RemoveSelectedItem();
    void DoDisassblem();

    void OnSwitchedOn() override { RefreshInventory(); }
    void OnSwitchedOff() override;

private:
    static constexpr float kCellSide = 104;

    void LayOutInventory();
    void LayOutDetails();
    void LayOutActions();

    // Makes the cells follow the inventory, then draws the whole screen.
    void RefreshInventory();
    void SortingItem();
    void OnCellClicked(const ItemRef& item);
    bool IsInTab(const ItemData& item) const;
    void Draw();
    void FillEquipmentInfo();
    void DrawActions(const ItemData& item);
    void EvolveThisItem();

    int tabSelected_ = 0;
    ItemRef itemSelected_;
    bool isMultiSell_ = false;
    std::vector<ItemRef> lstAllItemSell_;
    std::vector<EquipmentItem*> cells_;

    Tabs tabs_;
    ScrollView* list_ = nullptr;
    std::vector<SceneObject*> emptySlots_;  // fill up the first page of the list
    SceneObject* emptyHint_ = nullptr;
    Button* btnMultiSelect_ = nullptr;
    SceneObject* gSellGroup_ = nullptr;
    Text* txtSellValue_ = nullptr;

    SceneObject* workshop_ = nullptr;  // in place of the details while nothing is selected
    Text* txtWorkshop_ = nullptr;
    SceneObject* details_ = nullptr;
    ItemCard itemSelectInfo_;
    ItemCard itemEquipInfo_;
    SceneObject* nothingWorn_ = nullptr;
    Image* nothingWornIcon_ = nullptr;

    Button* btnRemove_ = nullptr;
    Button* btnReplace_ = nullptr;
    Button* btnUpgrade_ = nullptr;
    Button* btnUnlock_ = nullptr;
    Button* btnGetMore_ = nullptr;
    Text* txtUpgrade_ = nullptr;
    Amount upgradePrice_;
    SceneObject* gTextMax_ = nullptr;

    PieceOffer* gBuyMore_ = nullptr;
    DisassembleManager* disassembleManager_ = nullptr;
};

}  // namespace zentrix

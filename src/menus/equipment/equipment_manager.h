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
    static inline Handle<EquipmentManager> Instance;
    static constexpr std::string_view ALL_EQUIP = "ALL";  // the tab of the pieces; the others are named by their kind

    // Its two pop-ups go to `overlay`.
    static EquipmentManager& Build(SceneObject& parent, SceneObject& overlay);

    void ChooseTab(int tab);
    void ChooseItem(ItemRef item);  // null clears the selection
    void MultiSelect();
    void DoCancelDisassemble();
    void HideBuyMore() const;
    void BackToMainMenu() { SetActive(false); }

    // equipment_operations.cpp: each button acts on the selection.
    void UnlockThisItem();
    void UpgradeItem();
    void EquipItem();
    void GetMoreItem();
    void RemoveSelectedItem();
    void DoDisassblem();
    // Takes the entry away; the caller pays for it.
    void DoDisassemble(const ItemRef& entry);

    void OnCreate() override { Instance = this; }
    void OnSwitchedOn() override { RefreshInventory(); }
    void OnFrame(float deltaTime) override;
    void OnSwitchedOff() override;

private:
    static constexpr float kCellSide = 104;

    void LayOutInventory();
    void LayOutDetails();
    void LayOutActions();

    // Makes the cells follow the inventory, then draws the whole screen.
    void RefreshInventory();
    void InitAllItems();
    void CheckInitNewItem(const ItemRef& item);
    bool IsItemHasInit(std::string_view key) const;
    void RemoverThisItem(const ItemRef& item) const;
    void DestroyItemByKey(const std::string& key);
    void SortingItem();

    void OnCellClicked(const ItemRef& item);
    void AddItemToList(const ItemRef& item) { lstAllItemSell_.push_back(item); }
    // False if it was not chosen.
    bool RemoveItemFromList(const ItemRef& item) { return std::erase(lstAllItemSell_, item) > 0; }

    void Draw();
    void ShowItemTypeSelect(std::string_view kind) const;
    void ChildAlignment() const;
    void UpdateTextDes() const;
    void FillEquipmentInfo(const ItemData& entry) const;
    void DrawActions(const ItemData& item) const;
    void UpdateStar(const ItemData& item) const;

    // Despite its name: true while the item has a star left to gain.
    static bool IsReachMaxLevel(const ItemData& item) { return item.curStar < kLastStar; }
    // None after Legendary.
    static std::optional<eLevel> EvolveItemLevel(eLevel rarity);
    // Its evolved form is owned already.
    static bool IsExitsItem(const ItemData& item);
    void EvolveThisItem(ItemRef item);
    static void RemoveItem(std::string_view key);

    int tabSelected_ = 0;
    ItemRef itemSelected_;
    bool isMultiSell_ = false;
    std::vector<ItemRef> lstAllItemSell_;
    std::vector<EquipmentItem*> lstAllChild_;

    Tabs btnTabs_;
    ScrollView* trContain_ = nullptr;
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

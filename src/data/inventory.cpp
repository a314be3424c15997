/*
 * Keeps the owned items and the worn ones in two tables that share their records, so a change to a
 * worn item shows in both. A record is filed under a key made from its own fields; a change that
 * affects the key therefore goes through Withdraw first and PutOn or PutAway after. Most changes
 * end in Commit, which stores both tables and then tells the listeners. Loading checks each stored
 * item against the tables of DataController, whose instance must exist by then.
 */
#include "data/data_controller.h"
#include "data/data_utils.h"
#include "data/stored_value.h"

namespace zentrix {

template <>
struct StoredForm<ItemData> {
    static void Visit(auto& record, auto member) {
        member("id", record.id);
        member("type", record.type);
        member("level", record.level);
        member("pices", record.pices);
        member("isUnlock", record.isUnlock);
        member("curStar", record.curStar);
        member("quantity", record.quantity);
        member("itemName", record.itemName);
        member("isEquipped", record.isEquipped);
    }
};

namespace {

constexpr auto kStartingWeapon = "W1";

auto& inventory = DataUtils::dicAllEquipment;
auto& worn = DataUtils::dicEquippedItem;

std::vector<ItemData> ReadItems(const char* key) {
    StoredValue stored(key);
    std::vector<ItemData> items;
    for (ItemData& item : stored.Records<ItemData>()) {
        // The id and rarity must be in the tables, the stored kind must be that of the id, and a
        // pile of pieces cannot be worn. A record that fails is dropped alone; the rest still
        // load.
        const bool sound = DataController::instance->IsItem(item.id, item.level) &&
                           ParseKind(item.type) == KindOfId(item.id) && (item.isUnlock || !item.isEquipped);
        if (!stored.Check(sound, "it names no item")) continue;
        stored.Limit(item.curStar, 0, kLastStar);
        stored.Limit(item.pices, 0);
        stored.Limit(item.quantity, 0);
        // Comes after the check, because RowOf looks up the table row of the item.
        if (item.itemName.empty()) item.itemName = DataUtils::RowOf(item).NAME;
        items.push_back(item);
    }
    return items;
}

// The inventory's entry under the key of `item`, which becomes that entry when there is none.
ItemRef Enter(const ItemData& item) {
    inventory.Add(item.Key(), std::make_shared<ItemData>(item));
    return inventory.Find(item.Key());
}

// Out of both tables, as it must be before a field of its key changes.
void Withdraw(const ItemRef& item) {
    inventory.Remove(item->Key());
    worn.Remove(item->Key());
}

// Expects the item to be in neither table and its kind to be free. The flag is set first, so that
// both tables file the item under its key as a worn one.
void PutOn(const ItemRef& item) {
    item->isEquipped = true;
    inventory.Add(item->Key(), item);
    worn.Add(item->Key(), item);
}

// Into the inventory unworn, stacked on a copy if there is one.
void PutAway(const ItemRef& item) {
    item->isEquipped = false;
    const ItemRef copy = inventory.Find(item->Key());
    if (!copy) return inventory.Add(item->Key(), item);
    copy->curStar = std::max(copy->curStar, item->curStar);
    // quantity counts the copies beyond the first: a copy with 2 stands for three items, and a
    // single one put on top makes it 3. The 1.0 makes the sum a double, which cannot overflow
    // before Saturated brings it back to an int.
    copy->quantity = Saturated(1.0 + copy->quantity + item->quantity);
}

// A first run, or a store that has lost its worn weapon.
void GrantStartingWeapon() {
    // If an unworn one is already owned, Enter returns it and its stars are kept.
    const ItemRef weapon = Enter(ItemData::Crafted(kStartingWeapon, eLevel::Normal));
    Withdraw(weapon);
    weapon->isEquipped = true;
    DataUtils::EquipItem(weapon);
    PutOn(weapon);
}

// One flush for both tables, so that the store never holds them out of step.
void Commit() {
    StoreJson(DataUtils::KEY_EQUIPPED_DATA, worn);
    DataUtils::SaveEquipmentData();
    DataUtils::inventoryChanged.Raise();
}

}  // namespace

void DataUtils::FillEquipmentData() {
    inventory.Clear();
    worn.Clear();
    for (const ItemData& item : ReadItems(KEY_EQUIPMENT_DATA)) Enter(item);
    for (const ItemData& item : ReadItems(KEY_EQUIPPED_DATA)) {
        if (!item.isEquipped) continue;
        // The worn table was stored as separate text, so the entry is looked up by key to make
        // both tables share one record again. If the two disagree on stars, the higher value wins.
        const ItemRef entry = Enter(item);
        entry->curStar = std::max(entry->curStar, item.curStar);
        // A second worn item of the same kind is not put on here; the loop below moves it to the
        // unworn ones.
        if (!WornItem(item.Kind())) PutOn(entry);
    }
    // Only a damaged store has worn items that its worn table lacks.
    for (const auto& [key, item] : OrderedMap(inventory)) {
        // The loop runs over a copy of the inventory, because the calls below add and remove
        // entries in the original.
        if (!item->isEquipped || worn.Contains(key)) continue;
        Withdraw(item);
        WornItem(item->Kind()) ? PutAway(item) : PutOn(item);
    }
    if (!WornItem(eType::WEAPON)) GrantStartingWeapon();
}

void DataUtils::SaveEquipmentData() {
    StoreAndFlush(KEY_EQUIPMENT_DATA, inventory);
}

void DataUtils::SaveEquippedData() {
    StoreAndFlush(KEY_EQUIPPED_DATA, worn);
}

bool DataUtils::IsHaveEquipment() {
    return Store::Get().Has(KEY_EQUIPMENT_DATA);
}

bool DataUtils::IsEquippedInit() {
    return Store::Get().Has(KEY_EQUIPPED_DATA);
}

std::string DataUtils::GetAllEquipment() {
    return StoredValue(KEY_EQUIPMENT_DATA).Text();
}

std::string DataUtils::GetEquippedItem() {
    return StoredValue(KEY_EQUIPPED_DATA).Text();
}

ItemRef DataUtils::WornItem(eType kind) {
    for (const auto& [key, item] : worn) {
        if (item->Kind() == kind) return item;
    }
    return nullptr;
}

bool DataUtils::OwnsCrafted(std::string_view id, eLevel rarity) {
    // Searches by fields rather than by key, so that worn and unworn items both count, while piles
    // of pieces do not.
    return std::ranges::any_of(inventory, [&](const auto& entry) {
        return entry.second->isUnlock && entry.second->id == id && entry.second->Rarity() == rarity;
    });
}

int DataUtils::PiecesOf(std::string_view id, eLevel rarity) {
    const ItemRef pile = inventory.Find(ItemData::Pile(id, rarity).Key());
    return pile ? pile->pices : 0;
}

void DataUtils::TakeItem(std::string_view id, eType kind, eLevel rarity, int pices, bool fullPart) {
    // Applies to whole items too: with fullPart the number only has to be positive, and a single
    // item is entered whatever its size.
    if (pices <= 0) return;
    // An id of no known kind ends here as well, since an empty result equals no kind.
    if (KindOfId(id) != kind) throw std::invalid_argument(std::string(id) + " is no " + ToString(kind));
    if (fullPart) {
        Enter(ItemData::Crafted(id, rarity));
    } else {
        AddSaturating(Enter(ItemData::Pile(id, rarity))->pices, pices);
    }
    Commit();
}

void DataUtils::TakeItem(const ItemData& item, int piece) {
    TakeItem(item.id, item.Kind(), item.Rarity(), piece, false);
}

void DataUtils::UnlockThisItem(const ItemRef& pile) {
    // Read before Commit, whose listeners run while pile still refers to the caller's own pointer
    // and could replace it.
    const bool isWeapon = pile->Kind() == eType::WEAPON;
    Enter(ItemData::Crafted(pile->id, pile->Rarity()));
    // The pile pays the crafting price: with 25 pieces and a price of 20, 5 remain. A pile that
    // comes to 0 leaves the tables.
    pile->pices = std::max(0, pile->pices - GetPiceByStar(*pile, false));
    if (pile->pices == 0) Withdraw(pile);
    Commit();
    if (isWeapon) DataController::instance->DoAchievement(kAchieveWeaponsCrafted, 1);
}

void DataUtils::UpgradeItem(const ItemRef& item) {
    // The star is not part of the key, so the record can change in place without being withdrawn.
    item->curStar = std::min(item->curStar + 1, kLastStar);
    Commit();
    DataController::instance->DoDailyQuest(kQuestUpgrades, 1);
}

void DataUtils::EvolveItem(const ItemRef& item) {
    const ItemRef pile = Enter(ItemData::Pile(item->id, item->Rarity()));
    // The price depends on the item's present state, so it is taken before the evolved record
    // replaces it.
    pile->pices = std::max(0, pile->pices - GetPiceByStar(*item, true));

    const auto evolved = std::make_shared<ItemData>(ItemData::Crafted(item->id, NextRarity(item->Rarity())));
    Withdraw(item);
    // Withdraw leaves the flag alone, so it still tells whether the item was worn; the evolved one
    // takes over that place or joins the unworn items.
    item->isEquipped ? PutOn(evolved) : PutAway(evolved);
    // Only one of a stack evolves.
    if (item->quantity > 0) {
        // With a quantity of 2 there were three items: one has evolved, and the other two go back
        // unworn with a quantity of 1.
        --item->quantity;
        PutAway(item);
    }
    Commit();
}

void DataUtils::RemoveItems(const std::vector<ItemRef>& items) {
    // An entry leaves with its whole stack, and a worn item leaves the worn table too.
    for (const ItemRef& item : items) Withdraw(item);
    Commit();
}

void DataUtils::EquipItem(const ItemRef& item) {
    worn.Add(item->Key(), item);
    SaveEquipmentData();
    SaveEquippedData();
}

void DataUtils::EquipItem(std::string_view id, eLevel rarity) {
    // The key is that of an unworn item, so asking for the one already worn finds nothing unless a
    // second copy exists. The local pointer keeps the record alive while it is in neither table.
    const ItemRef item = inventory.Find(ItemData::Crafted(id, rarity).Key());
    if (!item) return;
    Withdraw(item);
    if (const ItemRef old = WornItem(item->Kind())) {
        // The old item has to leave under its worn key before PutAway clears the flag, and before
        // PutOn needs the place of its kind.
        Withdraw(old);
        PutAway(old);
    }
    PutOn(item);
    // Refreshes the seven worn item fields before Commit, so that listeners to inventoryChanged
    // already see the new equipment.
    CheckEquipWeapon();
    Commit();
}

}  // namespace zentrix

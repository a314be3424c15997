/*
 * Loads, corrects and stores the wallet and the heroes. FillPlayerDataInfo sets up the shared
 * state: it reads the wallet, then the heroes, adds the heroes that are absent, and picks the
 * current one by its stored index. Later changes to coins, gems and health packs are made in
 * memory, and storing them is a separate call. Listeners hear of coin and gem changes through
 * walletChanged.
 */
#include "data/data_controller.h"
#include "data/data_utils.h"
#include "data/stored_value.h"

namespace zentrix {

template <>
struct StoredForm<PlayerDataInfo> {
    // The quoted names are the keys of the stored form, so renaming one cuts it off from values
    // already stored.
    static void Visit(auto& record, auto member) {
        member("name", record.name);
        member("id", record.id);
        member("level", record.level);
        member("exp", record.exp);
        member("hp", record.hp);
        member("coins", record.coins);
        member("gems", record.gems);
        member("curStars", record.curStars);
        member("pices", record.pices);
        member("healthPack", record.healthPack);
        member("isUnlock", record.isUnlock);
        member("isEquipped", record.isEquipped);
    }
};

template <>
struct StoredForm<HeroDataInfo> {
    static void Visit(auto& record, auto member) {
        member("name", record.name);
        member("id", record.id);
        member("level", record.level);
        member("exp", record.exp);
        member("hp", record.hp);
        member("curStars", record.curStars);
        member("pices", record.pices);
        member("isUnlock", record.isUnlock);
        member("isEquipped", record.isEquipped);
    }
};

namespace {

// A hero's index is its position here, and that index is stored, so reordering the ids would
// switch the player's hero.
constexpr std::array kHeroIds{"P1", "P2"};
constexpr int kHealthOfUnknownHero = 500;

PlayerDataInfo LoadWallet() {
    StoredValue stored(DataUtils::KEY_ALL_PLAYER_DATA);
    const auto records = stored.Records<PlayerDataInfo>();
    // Without a stored record the player starts as P1, with no coins or gems.
    if (records.empty()) {
        return {
            .name = "THOMAS", .id = "P1", .hp = DataUtils::GetHeroHPByID("P1"), .isUnlock = true, .isEquipped = true};
    }
    PlayerDataInfo wallet = records.front();
    // Pointers let the loop limit the wallet's own fields rather than copies.
    for (int* count : {&wallet.coins, &wallet.gems, &wallet.healthPack}) stored.Limit(*count, 0);
    stored.Limit(wallet.level, 0, std::numeric_limits<short>::max());
    return wallet;
}

void LoadHeroes() {
    StoredValue stored(DataUtils::KEY_ALL_HERO_DATA);
    // Add keeps a record whose key is taken, so without this a second load would hold on to the
    // old heroes. For the same reason the first of two stored records with one id wins.
    DataUtils::dicAllHero.Clear();
    for (HeroDataInfo& hero : stored.Records<HeroDataInfo>()) {
        if (!stored.Check(std::ranges::count(kHeroIds, hero.id) > 0, "it names no hero")) continue;
        stored.Limit(hero.level, 0, DataUtils::MAX_LEVEL_HERO);
        stored.Limit(hero.pices, 0);
        // The first hero is unlocked whatever the store says.
        if (hero.id == kHeroIds[0]) hero.isUnlock = true;
        DataUtils::dicAllHero.Add(hero.id, std::make_shared<HeroDataInfo>(hero));
    }
}

void AddMissingHero(int index, const char* name) {
    // Heroes that were loaded are left alone, so this must run after LoadHeroes.
    if (DataUtils::Hero(index)) return;
    const bool starter = index == 0;
    const HeroDataInfo hero{.name = name,
                            .id = kHeroIds[index],
                            .hp = DataUtils::GetHeroHPByID(kHeroIds[index]),
                            .isUnlock = starter,
                            .isEquipped = starter};
    DataUtils::dicAllHero.Add(hero.id, std::make_shared<HeroDataInfo>(hero));
    if (starter) DataUtils::ChooseHero(hero);
}

}  // namespace

void DataUtils::FillPlayerDataInfo() {
    playerInfo = LoadWallet();
    LoadHeroes();
    // Must be read before the first AddMissingHero, which leaves the dictionary non-empty.
    const bool newProfile = dicAllHero.size() == 0;
    AddMissingHero(0, "托马斯");
    AddMissingHero(1, newProfile ? "杰希" : "JESSIE");
    // Both heroes exist by now and HeroIndex is bounded to their range, so the lookup finds a
    // record.
    heroInfo = Hero(HeroIndex());
    walletChanged.Raise();
}

void DataUtils::SavePlayerData() {
    StoreAndFlush(KEY_ALL_PLAYER_DATA, lstAllPlayerHeroes);
}

void DataUtils::AddCoinAndGame(int coinAdded, int gemAdded) {
    UpdateCoinAndGem(SaturatedSum(playerInfo.coins, coinAdded), SaturatedSum(playerInfo.gems, gemAdded));
    // Only a gain counts toward the quest; a negative amount just lowers the wallet.
    if (coinAdded > 0) DataController::instance->DoDailyQuest(kQuestCoins, coinAdded);
}

void DataUtils::UpdateCoinAndGem(int newCoin, int newGem) {
    playerInfo.coins = newCoin;
    playerInfo.gems = newGem;
    walletChanged.Raise();
}

void DataUtils::AddHPPack(int total) {
    AddSaturating(playerInfo.healthPack, total);
}

std::shared_ptr<HeroDataInfo> DataUtils::Hero(int index) {
    // An index outside kHeroIds throws, while a hero that is merely absent gives null.
    return dicAllHero.Find(kHeroIds.at(index));
}

int DataUtils::HeroIndex() {
    return StoredValue(KEY_HEROES_INDEX).Int(0, 0, kHeroIds.size() - 1);
}

void DataUtils::SetHeroIndex(int index) {
    Store::Get().SetInt(KEY_HEROES_INDEX, index);
    Store::Get().Flush();
}

void DataUtils::SaveAllHero() {
    StoreAndFlush(KEY_ALL_HERO_DATA, dicAllHero);
}

void DataUtils::ChooseHero(const HeroDataInfo& hero) {
    StoreAndFlush(KEY_HEROES_DATA, hero);
}

// Gives a separate copy of what ChooseHero stored; changing it does not touch dicAllHero.
HeroDataInfo DataUtils::DataHero() {
    HeroDataInfo hero;
    StoredValue(KEY_HEROES_DATA).ReadInto(hero);
    return hero;
}

int DataUtils::GetHeroHPByID(std::string_view id) {
    for (const AllPlayerData& group : DataController::instance->playerData) {
        // A group is recognised by its first row, so no group may be empty. The health is cut to a
        // whole number.
        if (group.playerData.front().ID == id) return static_cast<int>(group.playerData.front().hp);
    }
    return kHealthOfUnknownHero;
}

void DataUtils::TakeHeroPice(std::string_view id, int pices) {
    if (const auto hero = dicAllHero.Find(id)) {
        AddSaturating(hero->pices, pices);
        ChooseHero(*hero);
    } else {
        // An unknown id gets a locked record with the default name, holding just these pieces.
        const HeroDataInfo stranger{.id = std::string(id), .pices = pices};
        dicAllHero.Add(stranger.id, std::make_shared<HeroDataInfo>(stranger));
    }
    SaveAllHero();
}

// This and the three getters below return the text in the store, so changes not yet saved are
// absent from it.
std::string DataUtils::GetPlayerData() {
    return StoredValue(KEY_PLAYER_DATA).Text();
}

std::string DataUtils::GetAllPlayerData() {
    return StoredValue(KEY_ALL_PLAYER_DATA).Text();
}

std::string DataUtils::GetHeroData() {
    return StoredValue(KEY_HEROES_DATA).Text();
}

std::string DataUtils::GetAllHeroData() {
    return StoredValue(KEY_ALL_HERO_DATA).Text();
}

}  // namespace zentrix

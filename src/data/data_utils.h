#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/item_data.h"
#include "data/ordered_map.h"
#include "data/player_records.h"
#include "data/tables.h"
#include "engine/core/signal.h"

namespace zentrix {

// The player's data, shared by the menus and the battle. Each section has a source file of its own.
struct DataUtils {
    static constexpr auto GAME_KEY = "Zentrix_";  // what the keys below begin with
    static constexpr auto KEY_REMOVE_ADS = "Zentrix_KEY_REMOVE_ADS";
    static constexpr auto KEY_SOUND = "Zentrix_KEY_SOUND";
    static constexpr auto KEY_MUSIC = "Zentrix_KEY_MUSIC";
    static constexpr auto KEY_DAILY_REWARD = "Zentrix_KEY_DAILY_REWARD";
    static constexpr auto KEY_GAME_STAGE = "Zentrix_KEY_GAME_STAGE";
    static constexpr auto KEY_GAME_STAGE_INDEX = "Zentrix_KEY_GAME_STAGE_INDEX";
    static constexpr auto KEY_GAME_STAGE_HARD = "Zentrix_KEY_GAME_STAGE_HARD";
    static constexpr auto KEY_GAME_STAGE_INDEX_HARD = "Zentrix_KEY_GAME_STAGE_INDEX_HARD";
    static constexpr auto KEY_GAME_STAGE_SUPER_HARD = "Zentrix_KEY_GAME_STAGE_SUPER_HARD";
    static constexpr auto KEY_GAME_STAGE_INDEX_SUPER_HARD = "Zentrix_KEY_GAME_STAGE_INDEX_SUPER_HARD";
    static constexpr auto KEY_PLAYER_DATA = "Zentrix_KEY_PLAYER_DATA";  // an older record, never written
    static constexpr auto KEY_HEROES_INDEX = "Zentrix_KEY_HEROES_INDEX";
    static constexpr auto KEY_ALL_PLAYER_DATA = "Zentrix_KEY_ALL_PLAYER_DATA";
    static constexpr auto KEY_HEROES_DATA = "Zentrix_KEY_HEROES_DATA";
    static constexpr auto KEY_ALL_HERO_DATA = "Zentrix_KEY_ALL_HERO_DATA";
    static constexpr auto KEY_EQUIPMENT_DATA = "Zentrix_KEY_EQUIPMENT_DATA";
    static constexpr auto KEY_EQUIPPED_DATA = "Zentrix_KEY_EQUIPPED_DATA";

    static constexpr int STAR_UNLOCK_STAGE2 = 18, STAR_UNLOCK_STAGE3 = 45;
    static constexpr int PART_UNLOCK_P2 = 20;
    static constexpr int TOTAL_STAGE = kChapterCount, MAX_LEVEL_HERO = 4, MAX_STARS = kLastStar + 1;
    static const std::string LINK_RATE_US;  // the game's page in the store

    // The shop's offers.
    static constexpr auto P_DONATE = "donate", P_STARTER_PACK = "starterpack";
    static constexpr auto P_CHEAP_PACK = "pack1", P_BEST_CHOICE = "pack2", P_PROFESSIONAL_PACK = "pack3";
    static constexpr auto P_25GEM_PACK = "25gem", P_220GEM_PACK = "220gem", P_600GEM_PACK = "600gem";
    static constexpr auto P_1750GEM_PACK = "1750gem", P_4000GEM_PACK = "4000gem", P_12500GEM_PACK = "12500gem";
    static constexpr auto CURRENT_DAY = "CURRENT_DAY";
    enum class ITEM_SHOP_TYPE { PACKAGE, GEM, LUCKYCHEST };

    // --- inventory.cpp: every change is stored at once, then announced ---

    static inline OrderedMap<ItemData> dicAllEquipment;  // by ItemData::Key(), worn items included
    static inline OrderedMap<ItemData> dicEquippedItem;  // the same records, at most one of a kind
    static inline Signal<> inventoryChanged;

    static void FillEquipmentData();
    static void SaveEquipmentData();
    static void SaveEquippedData();
    static bool IsHaveEquipment();         // the store holds an inventory
    static bool IsEquippedInit();          // and a worn table
    static std::string GetAllEquipment();  // their stored texts
    static std::string GetEquippedItem();

    static ItemRef WornItem(eType kind);
    static bool OwnsCrafted(std::string_view id, eLevel rarity);
    static int PiecesOf(std::string_view id, eLevel rarity);

    // Receives pieces, or with `fullPart` the whole item, unless an unworn one is there already.
    static void TakeItem(std::string_view id, eType kind, eLevel rarity, int pices, bool fullPart);
    static void TakeItem(const ItemData& item, int piece);
    static void TakeItem(std::string_view id, eLevel rarity, int pices, bool fullPart = false) {
        TakeItem(id, KindOfId(id).value(), rarity, pices, fullPart);
    }
    // These four trust the caller to have checked pieces, coins and existing copies.
    static void UnlockThisItem(const ItemRef& pile);
    static void UpgradeItem(const ItemRef& item);
    static void EvolveItem(const ItemRef& item);
    static void RemoveItems(const std::vector<ItemRef>& items);
    // Wears the owned, unworn item of this id and rarity in place of the one of its kind.
    static void EquipItem(std::string_view id, eLevel rarity);
    static void EquipItem(const ItemData& item, bool /*useInGame*/) { EquipItem(item.id, item.Rarity()); }
    // Only enters the record in the worn table: the caller has marked it and taken the other one off.
    static void EquipItem(const ItemRef& item);

    // --- item_rules.cpp: what the tables say about an item ---

    static const GearRow& RowOf(const ItemData& item);
    template <class Row>
    static const Row& RowOf(const ItemData& item) {
        return static_cast<const Row&>(RowOf(item));
    }
    static std::string GetNextLevelString(std::string_view rarity);  // "Normal" for a text that is no rarity
    // Empty when the kind has no such item. A table key is an id and a rarity: "W1_Normal".
    static std::string GetItemName(eType kind, std::string_view id);
    static std::string GetItemName(std::string_view kind, std::string_view tableKey);
    static std::string GetItemName(std::string_view id) { return GetItemName(KindOfId(id).value(), id); }
    static std::string GetItemNameByItemData(const ItemData& item, eType kind);
    static int GetPiceByStar(const ItemData& item, bool isEvolve);  // pieces to evolve, or to craft
    static double GetDiamondPrice(const ItemData& item);            // gems for one piece
    static float GetItemPrice(const ItemData& item);                // coins for the next star
    static bool IsCanEvolve(const ItemData& item);                  // a next star or rarity exists
    static double GetSellPrice(const ItemData& item);
    static std::string GetItemInfo(const ItemData& item);                              // rich text; empty for a weapon
    static std::string GetItemInfo(std::string_view tableKey, std::string_view kind);  // at star 0

    static inline ItemWeapon itemWeapon;
    static inline ItemArmor itemArmor;
    static inline ItemHelmet itemHelmet;
    static inline ItemGloves itemGloves;
    static inline ItemBag itemBag;
    static inline ItemShoes itemShoes;
    static inline eLevel eWeaponLevel = eLevel::Normal;

    static void CheckEquipWeapon();  // fills the seven above from the worn items

    // --- player.cpp: the wallet reaches the store only with SavePlayerData ---

    static inline std::array<PlayerDataInfo, 1> lstAllPlayerHeroes;  // stored as a list
    static inline PlayerDataInfo& playerInfo = lstAllPlayerHeroes[0];
    static inline OrderedMap<HeroDataInfo> dicAllHero;  // "P1" and "P2"
    static inline std::shared_ptr<HeroDataInfo> heroInfo;
    static inline Signal<> walletChanged;

    static void FillPlayerDataInfo();
    static void SavePlayerData();
    static bool PlayerInfoHasInit() { return true; }  // an absent record reads as an empty one
    static void AddCoinAndGame(int coinAdded, int gemAdded);
    static void UpdateCoinAndGem(int newCoin, int newGem);
    static void AddHPPack(int total);
    static int HPPack() { return playerInfo.healthPack; }

    static std::shared_ptr<HeroDataInfo> Hero(int index);
    static int HeroIndex();
    static void SetHeroIndex(int index);
    static void SaveAllHero();
    static void ChooseHero(const HeroDataInfo& hero);
    static HeroDataInfo DataHero();  // the record last given to ChooseHero
    static int GetHeroHPByID(std::string_view id);
    static void TakeHeroPice(std::string_view id, int pices);

    // The stored texts; empty when absent.
    static std::string GetPlayerData();
    static std::string GetAllPlayerData();
    static std::string GetHeroData();
    static std::string GetAllHeroData();

    // --- stages.cpp: chapters and maps count from 0 ---

    static inline std::vector<DataStage> lstAllStageNormal, lstAllStageHard, lstAllStageSuperHard;
    static inline int modeSelected = NORMAL;

    static std::vector<DataStage>& StagesOf(int mode);  // empty while the mode is closed
    static bool StageHasInit(int mode = NORMAL);
    static std::string GetStageTextData(int mode = NORMAL);
    static void FillAllStage();  // loads all three; the first call ever builds and stores the normal list
    static void SaveStage(int mode);
    static MapLevel& GetMapByIndex(int stage, int level);  // in the selected mode
    static void AddMissionToMap(MapLevel& map, std::string_view missionName);
    static void UnlockHardMode(int stage);
    static void UnlockSuperHardMode(int stage);
    static void SaveLevel(int stage, int mapIndex);
    static void SaveStars(int stage, int mapIndex, bool miss1, bool miss2);
    static int StarsOf(const MapLevel& map);
    static int CalculateStarByStage(const DataStage& stage);
    static int CalculateStageStar(const std::vector<DataStage>& stages);
    static int GetStageIndex(int mode = NORMAL);  // how far the chapters reach
    static void StageIncrease(int curStage, int mode = NORMAL);
    // Marks star `index`, from 1, of a map as seen.
    static void InitFirstTimeStar(int index, int mode, int stage, int level, bool star);
    // That mission is passed and marked.
    static bool IsFirst1Star(int mode, int stage, int level);
    static bool IsFirst2Stars(int mode, int stage, int level);
    static bool IsFirst3Stars(int mode, int stage, int level);
    // The reward for that many stars has been paid before.
    static bool First1Star(int mode, int stage, int level);
    static bool First2Star(int mode, int stage, int level);
    static bool First3Star(int mode, int stage, int level);

    // --- settings.cpp: flushed as they are written ---

    static void ChangeSound(bool on);
    static bool IsSoundOn();
    static void ChangeMusic(bool on);
    static bool IsMusicOn();
    static void RemoveAds();
    static bool HasRemoveAds();
    static void HasClaimReward();  // notes that today's item gift is taken
    static std::string SReward();  // the day and month of the last one: "5_3"
    static bool IsClaimReward();

    // --- display.cpp: sprites are given by name ---

    static inline std::map<std::string, std::string, std::less<>> dicSpriteData;

    static std::string FormatAmount(double amount);                   // 1,234,567
    static std::string FormatNumber(float value);                     // the shortest text: 12.5, 3
    static std::string GetRealFloat(float value);                     // at most two decimals
    static std::string DisplayRichText(double from, double to);       // the new value, in green
    static const char* GetColorByItemData(float value, float other);  // "green", "red" or "white"
    static const char* GetColorByItem(eLevel rarity);                 // "#8ea5b1"
    static std::string GetSpriteByType(eLevel rarity);                // the rarity frame
    static const char* GetColorByItem(const ItemData& item) { return GetColorByItem(item.Rarity()); }
    static std::string GetSpriteByType(const ItemData& item) { return GetSpriteByType(item.Rarity()); }
    static void InitSpriteData(const ItemSpriteData& allSpriteData);
    static const std::string& GetSpriteByName(std::string_view name);  // "W3" or "M-W3", "P1", "W"
};

}  // namespace zentrix

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/item_data.h"

namespace zentrix {

constexpr int kChapterCount = 3;
constexpr int kMapsPerChapter = 8;
constexpr int kMaxEnemyLevel = 10;

using StarValues = std::array<float, kLastStar + 1>;

// What the rows of all six item kinds have in common; one row for each id and rarity.
struct GearRow {
    std::string ID, NAME, Level;
    StarValues SoManhYeuCauValue{};  // pieces: [0] to craft, [1] to evolve; [star] weights the sell price
    StarValues GiaNangCapValue{};    // coins to reach each star (the helmets' column "Gia")
    double GiaMua1Manh = 0;          // gems for one piece
    double GiaKhiRaDo = 0;           // coins for one piece taken apart
};
struct WeaponList : GearRow {
    StarValues DmgValue{}, AtksecValue{}, BulletSpeedValue{}, ReloadSpeedValue{}, MagazineValue{};
    StarValues AtkRangeValue{}, CritRateValue{}, CritDmgValue{};
};
struct ArmorList : GearRow {
    StarValues DefValue{}, SpeedTruValue{};
};
struct HelmetList : GearRow {
    StarValues DefValue{}, BonusExpValue{};
};
struct GlovesList : GearRow {
    StarValues GiamtimereloadValue{}, tangcritrateValue{}, TangcritdmgValue{};
};
struct BagList : GearRow {
    StarValues BonussoluongmauanduocValue{}, HealthRegenerationValue{};
};
struct ShoesList : GearRow {
    StarValues TangSpeeDichuyenValue{}, TangDoCaoNhayValue{};
};

struct EnemyData {
    std::string id, level;
    double hp = 0, movespeed = 0, dmg1 = 0, dmg2 = 0, dmg3 = 0, atksecond1 = 0, atksecond2 = 0, atksecond3 = 0;
    double bulletspeed1 = 0, bulletspeed2pixels = 0, bulletspeed3 = 0, atkrange = 0, bulletexisttime = 0, exp = 0;
};

struct PlayerData {
    std::string level, ID;
    double hp = 0, DmgGrenade = 0, MoveSpeed = 0;
    double SoManhYeuCau = 0;  // hero pieces to reach this level
    double Giamua1manh = 0;   // price of one piece, from which the coin price derives
};

struct Mission {
    std::string level, mission1name, mission2name, mission3name;
    double bonusgem = 0, coin1star = 0, coin2star = 0, coin3star = 0, totaldropcoin = 0;
    int typemission2 = 0, valuemission2 = 0, typemission3 = 0, valuemission3 = 0;
};

// One reward of a map, with the odds of each rarity. Level and Stage count from 1.
struct TileVatPhamList {
    std::string ID;
    int Level = 0, Stage = 0;
    double Normal = 0, Uncommon = 0, Rare = 0, Epic = 0, Legendary = 0, TotalNumber = 0;
};

// Luck-chest odds in per cent of the item numbers 1 to 6 (the columns "item1" to "item6").
struct TileQuayManh {
    std::array<int, kModelCount> items{};
};

struct BlackMarketData {
    std::string ID, NAME, Level;
    double GiaBanCoin = 0, GiaGem1Manh = 0;
    int countnumber = 5;
};

// The numbers that `typeReward` and `RewardsType` hold.
enum RewardKind { kRewardGems = 1, kRewardCoins = 2, kRewardHealthPacks = 3 };

struct Achievement {
    std::string Name;
    std::string NoiDung;  // description; "xx" stands for the target
    std::vector<int> maxNumber, typeReward, maxNumberReward, expReward;
};

struct DailyQuest {
    std::string MissionContent, Type;
    int RewardsType = 0, SoLuongRewards = 0, EXP = 0, Soluong = 0;
    int currentNumber = 0;
    bool isDone = false;    // claimed
    bool isPass = false;    // reached, not yet claimed
    bool isActive = false;  // drawn today
};

struct ItemSprite {
    std::string sprItem, itemName;
};
struct ItemSpriteData {
    std::vector<ItemSprite> spriteDatas;
};

// Element 0 is the chapter's mini-boss, element 1 its boss.
struct InfoBossAndMiniBoss {
    std::array<std::string, 2> names, icons;
};
struct AllBossAndMiniBossInfo {
    std::vector<InfoBossAndMiniBoss> infos;  // by chapter
};

// clang-format off
struct AllWeapon { std::vector<WeaponList> weaponList; };
struct AllArmor { std::vector<ArmorList> armorList; };
struct AllHelmet { std::vector<HelmetList> helmetList; };
struct AllGloves { std::vector<GlovesList> glovesList; };
struct AllBag { std::vector<BagList> bagList; };
struct AllShoes { std::vector<ShoesList> shoesList; };
struct AllDataEnemy { std::vector<EnemyData> enemyData; };
struct AllMission { std::vector<Mission> missionData; };
struct AllPlayerData { std::vector<PlayerData> playerData; };
struct AllTileVatPham { std::vector<TileVatPhamList> tilevatphamList; };
// clang-format on

// The game's balance, as read from assets/JsonData.
struct GameTables {
    std::vector<TileQuayManh> tilemanhquay;
    std::vector<BlackMarketData> blackMarketData;
    std::vector<DailyQuest> allDailyQuest;
    std::vector<Achievement> allAchievement;
    std::vector<AllTileVatPham> allTileVatPham, allTileVatPhamHard, allTileVatPhamSuperHard;  // by chapter
    std::vector<AllShoes> allShoes;  // the six kinds: by item number, then by rarity
    std::vector<AllBag> allBag;
    std::vector<AllGloves> allGloves;
    std::vector<AllHelmet> allHelmet;
    std::vector<AllArmor> allArmor;
    std::vector<AllWeapon> allWeapon;
    std::vector<AllDataEnemy> allDataEnemy;  // by enemy type, in the order of enemy_types.json, then by level
    std::vector<AllMission> allMission;      // by chapter, then by map
    std::vector<AllPlayerData> playerData;   // by hero, then by level
    ItemSpriteData allSpriteData;
    AllBossAndMiniBossInfo allBossInfo;
    bool loaddatabegin = false;  // the tables are filled

    // A table that is not sound throws a ContentError that names its file and row.
    void LoadTables();

    // Null for an id that no table has.
    const GearRow* FindGear(std::string_view id, eLevel rarity) const;
    bool IsItem(std::string_view id, std::string_view rarityName) const;

    // The rewards of one map in one mode; all three count from 0.
    std::vector<TileVatPhamList> DropsOf(int mode, int stage, int map) const;
};

}  // namespace zentrix

/*
 * Turns the JSON tables under JsonData into the typed vectors of GameTables and refuses rows that
 * break their rules. LoadTables runs the loaders once, and they share ForEachRow, which opens a
 * table, checks its row count and hands over the rows one by one. Position carries meaning here:
 * chapters, gear numbers and rarities are later found by index alone, which is why counts and
 * order are checked while loading. FindGear, IsItem and DropsOf answer from the loaded vectors.
 */
#include "data/tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "data/data_controller.h"
#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace zentrix {
namespace {

// Zero switches the row count check off in ForEachRow, so it cannot be used to demand an empty
// table.
constexpr std::size_t kAnyCount = 0;
constexpr std::size_t kHeroRows = 5;
constexpr std::size_t kChestRows = 45;
constexpr std::size_t kMarketRows = 105;
constexpr std::size_t kRewardsPerMap = 2;

std::string FileOf(const std::string& table) {
    return "JsonData/" + table + ".json";
}

template <class ReadRow>
void ForEachRow(const std::string& table, std::size_t count, ReadRow readRow) {
    const std::string file = FileOf(table);
    const auto json = Assets::ReadJson(file);
    const Fields rows(*json, file);
    // The count is checked before any row is read, so a callback that turns the row index into a
    // position can rely on it.
    if (count != kAnyCount && rows.Size() != count) rows.Fail(fmt::format("needs {} rows", count));
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        Fields row = rows.At(i);
        readRow(row, i);
    }
}

template <class ReadRow>
auto ReadRows(const std::string& table, std::size_t count, ReadRow readRow) {
    // The element type is whatever the callback returns, and the result keeps the order of the
    // table.
    std::vector<std::invoke_result_t<ReadRow, Fields&>> rows;
    ForEachRow(table, count, [&](Fields& row, std::size_t) { rows.push_back(readRow(row)); });
    return rows;
}

// A column such as "10@12@14"; empty pieces count for nothing.
template <class Number>
std::vector<Number> Numbers(Fields& row, std::string_view column, char separator) {
    const Fields field = row.Member(column);
    std::vector<Number> numbers;
    // Traced with "10@@12": the first piece is "10" and three characters go, leaving "@12"; the
    // next piece is empty and one character goes; the last piece is "12". No separator follows it,
    // so piece.size() + 1 is 3 and the minimum holds the cut to the 2 characters left.
    for (std::string_view rest = field.Text(); !rest.empty();) {
        const std::string_view piece = rest.substr(0, rest.find(separator));
        rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
        if (piece.empty()) continue;
        const auto [end, error] = std::from_chars(piece.begin(), piece.end(), numbers.emplace_back());
        // The end has to be compared too, because from_chars stops quietly at the first character
        // it cannot use: "12x" would otherwise pass as 12. In a column of whole numbers "1.5"
        // fails the same way.
        if (error != std::errc{} || end != piece.end()) field.Fail(fmt::format("'{}' is not a number", piece));
    }
    return numbers;
}

StarValues Stars(Fields& row, std::string_view column) {
    const auto numbers = Numbers<float>(row, column, '@');
    StarValues values;
    // The count is checked before the copy, since values has room for exactly one number per star.
    // "1@2@3@4@5" passes, and so does the same text with a trailing "@", as Numbers skips empty
    // pieces.
    if (numbers.size() != values.size()) row.Member(column).Fail("needs one value for each of the five stars");
    std::ranges::copy(numbers, values.begin());
    return values;
}

// LoadGear picks among the ReadStats overloads by the type of the row, at compile time. A new kind
// of gear needs its own overload, with names that match the columns of its table.
void ReadStats(Fields& row, WeaponList& out) {
    out.DmgValue = Stars(row, "Dmg");
    out.AtksecValue = Stars(row, "Atksec");
    out.BulletSpeedValue = Stars(row, "BulletSpeed");
    out.ReloadSpeedValue = Stars(row, "ReloadSpeed");
    out.MagazineValue = Stars(row, "Magazine");
    out.AtkRangeValue = Stars(row, "AtkRange");
    out.CritRateValue = Stars(row, "CritRate");
    out.CritDmgValue = Stars(row, "CritDmg");
}

void ReadStats(Fields& row, ArmorList& out) {
    out.DefValue = Stars(row, "Def");
    out.SpeedTruValue = Stars(row, "SpeedTru");
}

void ReadStats(Fields& row, HelmetList& out) {
    out.DefValue = Stars(row, "Def");
    out.BonusExpValue = Stars(row, "BonusExp");
}

void ReadStats(Fields& row, GlovesList& out) {
    out.GiamtimereloadValue = Stars(row, "Giamtimereload");
    out.tangcritrateValue = Stars(row, "tangcritrate");
    out.TangcritdmgValue = Stars(row, "Tangcritdmg");
}

void ReadStats(Fields& row, BagList& out) {
    out.BonussoluongmauanduocValue = Stars(row, "Bonussoluongmauanduoc");
    out.HealthRegenerationValue = Stars(row, "HealthRegeneration");
}

void ReadStats(Fields& row, ShoesList& out) {
    out.TangSpeeDichuyenValue = Stars(row, "TangSpeeDichuyen");
    out.TangDoCaoNhayValue = Stars(row, "TangDoCaoNhay");
}

// Rows must come by number and then by rarity, which also makes every key unique.
template <class Group, class Row>
std::vector<Group> LoadGear(const std::string& table, eType kind, std::vector<Row> Group::*list) {
    // Weapons have one number more than the other kinds. The group count also sets how many rows
    // the table must have.
    std::vector<Group> groups(kind == eType::WEAPON ? kModelCount + 1 : kModelCount);
    ForEachRow(table, groups.size() * kRarityCount, [&](Fields& row, std::size_t i) {
        // Row 0 is number 1 at the first rarity, and row kRarityCount is number 2 at the first
        // rarity. The quotient picks the group and the remainder the rarity.
        Row& out = (groups[i / kRarityCount].*list).emplace_back();
        out.ID = ItemId(kind, static_cast<int>(i / kRarityCount) + 1);
        out.Level = ToString(static_cast<eLevel>(i % kRarityCount));
        // The id and rarity are worked out from the position and then compared with the row.
        // FindGear goes by index and does not look at the id again, so a misplaced row would be
        // returned under another item's name.
        if (row.Get<std::string>("ID") != out.ID || row.Get<std::string>("Level") != out.Level) {
            row.Fail(fmt::format("should be {} {}", out.ID, out.Level));
        }
        row.Require("NAME", out.NAME);
        out.SoManhYeuCauValue = Stars(row, "SoManhYeuCau");
        if (std::ranges::min(out.SoManhYeuCauValue) < 1) row.Fail("needs at least one piece at every star");
        // The helmet table calls this column "Gia" and the other tables "GiaNangCap"; both fill
        // the same field.
        out.GiaNangCapValue = Stars(row, kind == eType::HELMET ? "Gia" : "GiaNangCap");
        row.Require("GiaMua1Manh", out.GiaMua1Manh);
        row.Require("GiaKhiRaDo", out.GiaKhiRaDo);
        ReadStats(row, out);
    });
    return groups;
}

AllDataEnemy LoadDataEnemy(const std::string& table) {
    AllDataEnemy group;
    ForEachRow(table, kMaxEnemyLevel, [&](Fields& row, std::size_t) {
        const auto number = [&row](std::string_view column) { return row.Get<double>(column); };
        // The braces fill the members by position. All values from hp on are read as doubles, so
        // two swapped columns would still compile; the order here has to follow the struct.
        group.enemyData.push_back({row.Get<std::string>("id"), row.Get<std::string>("level"), number("hp"),
                                   number("movespeed"), number("dmg1"), number("dmg2"), number("dmg3"),
                                   number("atksecond1"), number("atksecond2"), number("atksecond3"),
                                   number("bulletspeed1"), number("bulletspeed2pixels"), number("bulletspeed3"),
                                   number("atkrange"), number("bulletexisttime"), number("exp")});
    });
    return group;
}

std::vector<AllPlayerData> LoadDataPlayer(const std::string& table) {
    std::vector<AllPlayerData> heroes(2);
    ForEachRow(table, kAnyCount, [&](Fields& row, std::size_t) {
        const auto id = row.Get<std::string>("ID");
        // Rows of other heroes are skipped, and this has to happen before the id is turned into an
        // index, because there are only two groups.
        if (id != "P1" && id != "P2") return;
        PlayerData& out = heroes[GroupIndexOfId(id)].playerData.emplace_back();
        out.ID = id;
        row.Require("level", out.level);
        row.Require("hp", out.hp);
        row.Require("DmgGrenade", out.DmgGrenade);
        row.Require("MoveSpeed", out.MoveSpeed);
        row.Require("SoManhYeuCau", out.SoManhYeuCau);
        row.Require("Giamua1manh", out.Giamua1manh);
    });
    // ForEachRow cannot check the count here, since the table may hold rows that are skipped. Each
    // hero is counted afterwards instead, so five rows too many for one cannot hide a lack in the
    // other.
    for (const AllPlayerData& hero : heroes) {
        if (hero.playerData.size() != kHeroRows) throw ContentError(FileOf(table) + " needs five rows for each hero");
    }
    return heroes;
}

// One table is one chapter and one row is one map. NewMap indexes missionData without a bounds
// check, so the exact row count matters.
AllMission LoadDataMission(const std::string& table) {
    AllMission group;
    ForEachRow(table, kMapsPerChapter, [&](Fields& row, std::size_t) {
        Mission& out = group.missionData.emplace_back();
        row.Require("level", out.level);
        row.Require("mission1name", out.mission1name);
        row.Require("mission2name", out.mission2name);
        row.Require("mission3name", out.mission3name);
        row.Require("bonusgem", out.bonusgem);
        row.Require("coin1star", out.coin1star);
        row.Require("coin2star", out.coin2star);
        row.Require("coin3star", out.coin3star);
        row.Require("totaldropcoin", out.totaldropcoin);
        row.Require("typemission2", out.typemission2);
        row.Require("valuemission2", out.valuemission2);
        row.Require("typemission3", out.typemission3);
        row.Require("valuemission3", out.valuemission3);
    });
    return group;
}

// "M-" in front of an id marks pieces.
bool IsDrop(std::string_view id) {
    // The mark is cut off so that pieces and whole items pass the same test: "M-P1" is judged as
    // "P1" and accepted through its first letter.
    if (id.starts_with("M-")) id.remove_prefix(2);
    return KindOfId(id) || id.starts_with('P');
}

std::vector<AllTileVatPham> LoadTiLeVatPham(const std::string& table) {
    std::vector<AllTileVatPham> chapters(kChapterCount);
    ForEachRow(table, kAnyCount, [&](Fields& row, std::size_t) {
        const auto number = [&row](std::string_view column) { return row.Get<double>(column); };
        const TileVatPhamList drop{
            row.Get<std::string>("ID"), row.Get<int>("Level"), row.Get<int>("Stage"), number("Normal"),
            number("Uncommon"),         number("Rare"),        number("Epic"),        number("Legendary"),
            number("TotalNumber")};
        // Stage and Level count from 1 in the table, while the vectors count from 0. The range
        // check has to come before Stage - 1 is used as an index below.
        if (drop.Stage < 1 || drop.Stage > kChapterCount || drop.Level < 1 || drop.Level > kMapsPerChapter) {
            row.Fail("names no map");
        }
        if (!IsDrop(drop.ID)) row.Fail("names no item kind or hero");
        // The sum is compared exactly. Whole percentages such as 50, 30, 15, 4 and 1 add up to 100
        // without rounding.
        if (drop.Normal + drop.Uncommon + drop.Rare + drop.Epic + drop.Legendary != 100) row.Fail("must sum to 100");
        auto& drops = chapters[drop.Stage - 1].tilevatphamList;
        // The count is taken before the row is added, so two rows for a map pass and the next one
        // fails. Fewer than two are accepted.
        if (std::ranges::count(drops, drop.Level, &TileVatPhamList::Level) == kRewardsPerMap) {
            row.Fail("is a third reward of one map");
        }
        drops.push_back(drop);
    });
    return chapters;
}

std::vector<TileQuayManh> LoadTileQuayManhData(const std::string& table) {
    return ReadRows(table, kChestRows, [](Fields& row) {
        TileQuayManh odds;
        // The columns count from 1 and the array from 0, so "item1" goes to items[0].
        for (int i = 0; i < kModelCount; ++i) row.Require(fmt::format("item{}", i + 1), odds.items[i]);
        if (std::reduce(odds.items.begin(), odds.items.end()) != 100) row.Fail("must sum to 100");
        return odds;
    });
}

std::vector<BlackMarketData> LoadBlackMarketData(const std::string& table, const GameTables& gear) {
    std::set<std::string> keys;
    return ReadRows(table, kMarketRows, [&](Fields& row) {
        BlackMarketData offer{row.Get<std::string>("ID"), row.Get<std::string>("NAME"), row.Get<std::string>("Level"),
                              row.Get<double>("GiaBanCoin"), row.Get<double>("GiaGem1Manh")};
        // The offer is looked up in the gear tables, so those have to be filled before this loader
        // runs.
        if (!gear.IsItem(offer.ID, offer.Level)) row.Fail("names no item");
        // The key joins id and rarity, so one item may be offered at several rarities but only
        // once at each.
        if (!keys.insert(offer.ID + offer.Level).second) row.Fail("repeats an offer");
        return offer;
    });
}

bool IsRewardKind(int kind) {
    // The reward kinds are tested as one unbroken range. A kind added outside these two ends would
    // be refused in achievements and daily quests alike.
    return kind >= kRewardGems && kind <= kRewardHealthPacks;
}

std::vector<Achievement> LoadAchievement(const std::string& table) {
    return ReadRows(table, kAchievementCount, [](Fields& row) {
        Achievement out{row.Get<std::string>("Name"),
                        row.Get<std::string>("NoiDung"),
                        Numbers<int>(row, "Soluong", ','),
                        Numbers<int>(row, "LoaiThuong", ','),
                        Numbers<int>(row, "SoLuongreward", ','),
                        Numbers<int>(row, "Exp", ',')};
        // The four lists run in parallel, with entry i of each belonging to the same step: if
        // "Soluong" is "10,50,100", the others need three numbers as well. As no list may be
        // empty, an achievement has at least one step.
        for (const auto* list : {&out.typeReward, &out.maxNumberReward, &out.expReward}) {
            if (list->empty() || list->size() != out.maxNumber.size()) row.Fail("needs lists of one length");
        }
        if (!std::ranges::all_of(out.typeReward, IsRewardKind)) row.Fail("names no reward kind");
        return out;
    });
}

std::vector<DailyQuest> LoadDailyQuestPath(const std::string& table) {
    return ReadRows(table, kQuestCount, [](Fields& row) {
        DailyQuest out;
        row.Require("MissionContent", out.MissionContent);
        row.Read("Type", out.Type);
        row.Require("RewardsType", out.RewardsType);
        row.Require("SoLuongRewards", out.SoLuongRewards);
        row.Require("EXP", out.EXP);
        row.Require("Soluong", out.Soluong);
        if (!IsRewardKind(out.RewardsType)) row.Fail("names no reward kind");
        return out;
    });
}

ItemSpriteData LoadItemIcons(const std::string& table) {
    // The set lives outside the callback so that it spans the whole table and finds a repeated
    // name however far apart the rows are.
    std::set<std::string> names;
    return {ReadRows(table, kAnyCount, [&names](Fields& row) {
        ItemSprite icon{row.Get<std::string>("sprItem"), row.Get<std::string>("itemName")};
        if (!names.insert(icon.itemName).second) row.Fail("repeats a name");
        return icon;
    })};
}

AllBossAndMiniBossInfo LoadBossInfo(const std::string& table) {
    // One row for each chapter, in chapter order; the outer braces wrap the finished vector in its
    // struct.
    return {ReadRows(table, kChapterCount, [](Fields& row) {
        InfoBossAndMiniBoss info;
        row.Require("names", info.names);
        row.Require("icons", info.icons);
        return info;
    })};
}

template <class Group, class Row>
const GearRow* RowIn(const std::vector<Group>& groups, std::vector<Row> Group::*list, int group, eLevel rarity) {
    // A number outside the table gives null, which FindGear passes on as "no such item". A rarity
    // outside the list is treated differently: at() throws.
    if (group < 0 || group >= std::ssize(groups)) return nullptr;
    return &(groups[group].*list).at(static_cast<std::size_t>(rarity));
}

}  // namespace

void GameTables::LoadTables() {
    // A second call does nothing, so it leaves pointers handed out by FindGear valid.
    if (loaddatabegin) return;
    // The entries of enemy_types are plain strings, each naming a table in the enemies folder. The
    // groups keep the order of that list.
    allDataEnemy = ReadRows("enemy_types", kAnyCount,
                            [](Fields& row) { return LoadDataEnemy("enemies/" + row.As<std::string>()); });
    playerData = LoadDataPlayer("heroes");
    allMission = {LoadDataMission("missions0"), LoadDataMission("missions1"), LoadDataMission("missions2")};

    allWeapon = LoadGear("weapons", eType::WEAPON, &AllWeapon::weaponList);
    allArmor = LoadGear("armor", eType::ARMOR, &AllArmor::armorList);
    allHelmet = LoadGear("helmets", eType::HELMET, &AllHelmet::helmetList);
    allGloves = LoadGear("gloves", eType::GLOVES, &AllGloves::glovesList);
    allBag = LoadGear("bags", eType::BAG, &AllBag::bagList);
    allShoes = LoadGear("shoes", eType::SHOES, &AllShoes::shoesList);

    allTileVatPham = LoadTiLeVatPham("drops_normal");
    allTileVatPhamHard = LoadTiLeVatPham("drops_hard");
    allTileVatPhamSuperHard = LoadTiLeVatPham("drops_super_hard");

    tilemanhquay = LoadTileQuayManhData("luck_chest");
    // This has to stay below the gear loads: IsItem searches those vectors, and while they are
    // empty it would refuse every offer.
    blackMarketData = LoadBlackMarketData("black_market", *this);
    allAchievement = LoadAchievement("achievements");
    allDailyQuest = LoadDailyQuestPath("daily_quests");
    allSpriteData = LoadItemIcons("item_icons");
    allBossInfo = LoadBossInfo("bosses");

    Log::Info("Tables loaded");
    // The flag is set last. If a loader throws, it stays false, and the next call starts from the
    // beginning and assigns every table again.
    loaddatabegin = true;
}

// Returns a pointer into the loaded vectors, not a copy, or null when the id has no gear kind or
// its number is not in the table.
const GearRow* GameTables::FindGear(std::string_view id, eLevel rarity) const {
    const auto kind = KindOfId(id);
    if (!kind) return nullptr;
    const int group = GroupIndexOfId(id);
    switch (*kind) {
        case eType::SHOES: return RowIn(allShoes, &AllShoes::shoesList, group, rarity);
        case eType::BAG: return RowIn(allBag, &AllBag::bagList, group, rarity);
        case eType::GLOVES: return RowIn(allGloves, &AllGloves::glovesList, group, rarity);
        case eType::HELMET: return RowIn(allHelmet, &AllHelmet::helmetList, group, rarity);
        case eType::ARMOR: return RowIn(allArmor, &AllArmor::armorList, group, rarity);
        case eType::WEAPON: return RowIn(allWeapon, &AllWeapon::weaponList, group, rarity);
    }
    return nullptr;
}

bool GameTables::IsItem(std::string_view id, std::string_view rarityName) const {
    const auto rarity = ParseRarity(rarityName);
    // The rarity is tested before it is used, so an unknown rarity name gives false without a
    // search, just as an unknown id gives false after one.
    return rarity && FindGear(id, *rarity);
}

std::vector<TileVatPhamList> GameTables::DropsOf(int mode, int stage, int map) const {
    const std::array modes{&allTileVatPham, &allTileVatPhamHard, &allTileVatPhamSuperHard};
    std::vector<TileVatPhamList> drops = modes.at(mode)->at(stage).tilevatphamList;
    // The map index counts from 0 and Level from 1, so map 4 keeps the rows with Level 5. The rows
    // are erased from a copy, which leaves the table whole for the next call.
    std::erase_if(drops, [map](const TileVatPhamList& drop) { return drop.Level != map + 1; });
    return drops;
}

}  // namespace zentrix

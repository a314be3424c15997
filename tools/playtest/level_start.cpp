#include "playtest/level_start.h"

#include "battle/mission_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/platform/scene_manager.h"

namespace zentrix {
namespace {

struct Grade {
    eLevel rarity;
    int stars;
};

// What a player owns after so many wins. Up to 24 that is what `campaign` has on average, but that a new player
// starts the first map without a look at the equipment.
struct Outfit {
    int fromWins;
    Grade gun;
    int gearKinds;
    Grade gear;
    int heroLevel;
};

using enum eLevel;
// clang-format off
constexpr Outfit kOutfits[] = {
    {0,  {Normal, 0},    0, {Normal, 0},    0},
    {1,  {Normal, 4},    1, {Normal, 2},    0},
    {2,  {Uncommon, 1},  2, {Normal, 1},    1},
    {4,  {Uncommon, 3},  3, {Normal, 1},    1},
    {6,  {Uncommon, 4},  5, {Normal, 3},    1},
    {8,  {Rare, 1},      5, {Normal, 4},    2},
    {11, {Rare, 3},      5, {Uncommon, 0},  2},
    {14, {Rare, 4},      5, {Uncommon, 3},  2},
    {16, {Epic, 1},      5, {Uncommon, 4},  2},
    {19, {Epic, 3},      5, {Rare, 0},      2},
    {21, {Epic, 3},      5, {Rare, 1},      3},
    {24, {Epic, 4},      5, {Rare, 4},      3},
    {28, {Legendary, 1}, 5, {Epic, 0},      3},
    {32, {Legendary, 3}, 5, {Epic, 4},      3},
    {36, {Legendary, 4}, 5, {Legendary, 1}, 3},
    {44, {Legendary, 4}, 5, {Legendary, 4}, 3},
};
// clang-format on

// A hard map is tried a chapter after the normal one; super hard waits for a first legendary gun.
constexpr std::array kWinsAheadInMode{0, 8, 28};
constexpr int kMiddlingModel = 3;

const Outfit& OutfitFor(const LevelChoice& level) {
    const int usual = kWinsAheadInMode.at(level.mode) + level.chapter * kMapsPerChapter + level.map;
    return *(std::ranges::upper_bound(kOutfits, level.outfit < 0 ? usual : level.outfit, {}, &Outfit::fromWins) - 1);
}

void Wear(eType kind, int number, Grade grade) {
    const std::string id = ItemId(kind, number);
    if (!DataUtils::OwnsCrafted(id, grade.rarity)) DataUtils::TakeItem(id, grade.rarity, 1, true);
    DataUtils::EquipItem(id, grade.rarity);
    DataUtils::WornItem(kind)->curStar = grade.stars;
}

}  // namespace

void PrepareSave(Driver& driver, const LevelChoice& level) {
    driver.UntilScene("menu");
    driver.Step();
    const int mapsWon = (level.mode * kChapterCount + level.chapter) * kMapsPerChapter + level.map;
    for (int won = 0; won <= mapsWon; ++won) {
        const int chapter = won / kMapsPerChapter % kChapterCount;
        DataUtils::modeSelected = won / (kMapsPerChapter * kChapterCount);
        if (DataUtils::modeSelected == HARD) DataUtils::UnlockHardMode(chapter);
        if (DataUtils::modeSelected == SUPERHARD) DataUtils::UnlockSuperHardMode(chapter);
        if (won < mapsWon) DataUtils::SaveLevel(chapter, won % kMapsPerChapter);
    }

    const Outfit& outfit = OutfitFor(level);
    Wear(eType::WEAPON, level.gun + 1, outfit.gun);
    // The maps give armour first and shoes or a bag last, which is the order of the kinds backwards.
    for (int i = 1; i <= outfit.gearKinds; ++i)
        Wear(static_cast<eType>(kKindCount - 1 - i), kMiddlingModel, outfit.gear);
    DataUtils::SaveEquipmentData();

    DataUtils::heroInfo = DataUtils::Hero(level.hero);
    DataUtils::heroInfo->isUnlock = true;
    DataUtils::heroInfo->level = outfit.heroLevel;
    DataUtils::SetHeroIndex(level.hero);
    DataUtils::SaveAllHero();
}

void EnterLevel(Driver& driver, const LevelChoice& level) {
    DataUtils::modeSelected = level.mode;
    DataParam::indexStage = level.chapter;
    DataParam::indexMap = level.map;
    DataUtils::CheckEquipWeapon();
    MissionController::Instance->AddMission();
    DataParam::nextSceneAfterLoad = 2;
    SceneManager::Load(0);
    driver.UntilScene("loading");
    driver.UntilScene("play");
}

}  // namespace zentrix

#include "playtest/level_start.h"

#include "battle/hero/player_controller.h"
#include "battle/mission_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/platform/scene_manager.h"

namespace zentrix {
namespace {

// What a player owns from a map on. The maps of the three modes count through, 24 to a mode.
struct Outfit {
    int fromMap;
    int gun;
    eLevel gunRarity;
    int gunStars;
    int gearKinds;
    eLevel gearRarity;
    int heroLevel;
};

constexpr Outfit kOutfits[] = {
    {0, kW1, eLevel::Normal, 0, 0, eLevel::Normal, 0},      {2, kW1, eLevel::Normal, 2, 2, eLevel::Normal, 0},
    {4, kW1, eLevel::Normal, 4, 3, eLevel::Normal, 1},      {8, kW1, eLevel::Uncommon, 2, 5, eLevel::Normal, 1},
    {12, kW1, eLevel::Uncommon, 4, 5, eLevel::Uncommon, 2}, {16, kW1, eLevel::Rare, 1, 5, eLevel::Uncommon, 2},
    {20, kW1, eLevel::Rare, 4, 5, eLevel::Uncommon, 3},     {32, kW1, eLevel::Epic, 2, 5, eLevel::Rare, 3},
    {40, kW1, eLevel::Epic, 4, 5, eLevel::Epic, 3},         {48, kW1, eLevel::Legendary, 4, 5, eLevel::Legendary, 3},
};

void Wear(eType kind, int number, eLevel rarity, int stars) {
    const std::string id = ItemId(kind, number);
    if (!DataUtils::OwnsCrafted(id, rarity)) {
        DataUtils::TakeItem(id, rarity, 1, true);
        DataUtils::EquipItem(id, rarity);
    }
    DataUtils::WornItem(kind)->curStar = stars;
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

    const Outfit& outfit =
        *(std::ranges::upper_bound(kOutfits, level.outfit < 0 ? mapsWon : level.outfit, {}, &Outfit::fromMap) - 1);
    Wear(eType::WEAPON, (level.gun < 0 ? outfit.gun : level.gun) + 1, outfit.gunRarity, outfit.gunStars);
    for (int kind = 0; kind < outfit.gearKinds; ++kind) Wear(static_cast<eType>(kind), 1, outfit.gearRarity, 0);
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

/*
 * Loads the player's saved state at the start, keeps it across scenes, and writes it back on
 * SaveData. LoadData sets loadData last and SaveData refuses to write before that, so half-loaded
 * or freshly reset values don't get saved over good ones. The state is static, which lets
 * ResetGameData clear it without a controller object.
 */
#include "data/data_controller.h"

#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/storage/store.h"

namespace zentrix {

void DataController::ReadFields(Fields& fields) {
    fields.Read("isHack", isHack);
}

// Loads at once, so that whatever is created after it finds the data there.
void DataController::OnCreate() {
    // A second controller destroys itself here, before it can load over the live state of the
    // first.
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
    LoadTables();
    DataUtils::InitSpriteData(allSpriteData);
    LoadData();
    Log::Error("load every thing");
}

void DataController::LoadData() {
    levelOfLuckChest = {};
    LoadDataPrimeAccount();  // before the quests: a member gets more of them
    LoadAchievement();
    LoadDailyQuest();
    LoadBlackMarket();
    LoadGiftDaily();
    DataUtils::FillPlayerDataInfo();
    loadData = true;
}

void DataController::SaveData() {
    if (!loadData) return;
    SavePrimeAccount();
    SaveAchievement();
    SaveDailyQuest();
    SaveBlackMarket();
    SaveGiftDaily();
    DataUtils::SavePlayerData();
    saved.Raise();
}

int DataController::UpgradePrice(float price) {
    // Members pay a tenth less, and the fraction is cut off: 15 becomes 13.5, then 13.
    return static_cast<int>(primeAccout.isVIP ? price + price * -0.1f : price);
}

int DataController::HeroUpgradePrice(double price) {
    // The float -0.1f widened to double is slightly more than a tenth, so 100 becomes 89.99999985
    // and is cut to 89, where UpgradePrice gives 90. Writing -0.1 instead would change prices.
    return static_cast<int>(primeAccout.isVIP ? price + price * static_cast<double>(-0.1f) : price);
}

void ResetGameData() {
    DataParam::first = true;
    DataParam::doneAllDailyQuest = DataParam::showstarterpack = false;
    DataParam::indexStage = DataParam::indexMap = 0;
    DataParam::nextSceneAfterLoad = 1;
    DataParam::totalCoin = 0;
    DataParam::countResetBlackMarket = DataParam::indexRewardVideo = DataParam::countdonedailyquest = 0;
    DataParam::oldDateTime = DataParam::timeBeginBuyPrimeAccount = {};
    DataParam::oldDateTimeForBlack = DataParam::oldTimeGiftDaily = {};
    DataParam::firsttimegiftdaily = DataParam::cantakegiftdaily = false;
    DataParam::currentGiftDaily = 0;

    DataUtils::dicAllEquipment.Clear();
    DataUtils::dicEquippedItem.Clear();
    DataUtils::CheckEquipWeapon();
    DataUtils::eWeaponLevel = eLevel::Normal;
    DataUtils::playerInfo = {};
    DataUtils::dicAllHero.Clear();
    DataUtils::heroInfo = nullptr;
    for (const int mode : {NORMAL, HARD, SUPERHARD}) DataUtils::StagesOf(mode).clear();
    DataUtils::modeSelected = NORMAL;
    DataUtils::dicSpriteData.clear();

    // Back to not loaded: SaveData does nothing from here until LoadData has run again.
    DataController::loadData = false;
    DataController::levelOfLuckChest = {};
    DataController::giftDaily.fill({});
    DataController::blackMarketSave.clear();
    DataController::primeAccout = {};
    DataController::allSaveDailyQuest.clear();
    DataController::saveIndexQuest.clear();
    DataController::saveAllAchievement.clear();
}

}  // namespace zentrix

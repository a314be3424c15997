#include <fmt/core.h>

#include "data/data_utils.h"
#include "engine/core/clock.h"
#include "engine/storage/store.h"

namespace zentrix {
namespace {

void StoreSwitch(const char* key, bool on) {
    Store::Get().SetInt(key, on);
    Store::Get().Flush();
}

std::string DayAndMonth() {
    const DateTime now = Clock::Now();
    return fmt::format("{}_{}", now.Day(), now.Month());
}

}  // namespace

void DataUtils::ChangeSound(bool on) {
    StoreSwitch(KEY_SOUND, on);
}
bool DataUtils::IsSoundOn() {
    return Store::Get().GetInt(KEY_SOUND, 1) == 1;
}

void DataUtils::ChangeMusic(bool on) {
    StoreSwitch(KEY_MUSIC, on);
}
bool DataUtils::IsMusicOn() {
    return Store::Get().GetInt(KEY_MUSIC, 1) == 1;
}

void DataUtils::RemoveAds() {
    StoreSwitch(KEY_REMOVE_ADS, true);
}
bool DataUtils::HasRemoveAds() {
    return Store::Get().GetInt(KEY_REMOVE_ADS) == 1;
}

void DataUtils::HasClaimReward() {
    Store::Get().SetString(KEY_DAILY_REWARD, DayAndMonth());
    Store::Get().Flush();
}

bool DataUtils::IsClaimReward() {
    return Store::Get().GetString(KEY_DAILY_REWARD) == DayAndMonth();
}

}  // namespace zentrix

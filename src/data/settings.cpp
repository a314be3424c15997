/*
 * Keeps the sound, music and ad-removal switches and the day of the last reward claim in the
 * store. Changes are flushed at once, and questions are answered by reading the store again, so no
 * copy is held here.
 */
#include <fmt/core.h>

#include "data/data_utils.h"
#include "data/stored_value.h"
#include "engine/platform/application.h"

namespace zentrix {
namespace {

void StoreSwitch(const char* key, bool on) {
    Store::Get().SetInt(key, on);
    Store::Get().Flush();
}

bool IsSwitchOn(const char* key, bool fallback) {
    // With the smallest int as lower limit, no stored number is reported as damaged. Only 1 means
    // on, any other number means off, and an absent entry gives the fallback.
    return StoredValue(key).Int(fallback, std::numeric_limits<int>::min()) == 1;
}

std::string DayAndMonth() {
    const DateTime now = Clock::Now();
    return fmt::format("{}_{}", now.Day(), now.Month());
}

}  // namespace

const std::string DataUtils::LINK_RATE_US = fmt::format("market://details?id={}", Application::kIdentifier);

void DataUtils::ChangeSound(bool on) {
    StoreSwitch(KEY_SOUND, on);
}
bool DataUtils::IsSoundOn() {
    return IsSwitchOn(KEY_SOUND, true);
}

void DataUtils::ChangeMusic(bool on) {
    StoreSwitch(KEY_MUSIC, on);
}
bool DataUtils::IsMusicOn() {
    return IsSwitchOn(KEY_MUSIC, true);
}

void DataUtils::RemoveAds() {
    StoreSwitch(KEY_REMOVE_ADS, true);
}
bool DataUtils::HasRemoveAds() {
    return IsSwitchOn(KEY_REMOVE_ADS, false);
}

void DataUtils::HasClaimReward() {
    Store::Get().SetString(KEY_DAILY_REWARD, DayAndMonth());
    Store::Get().Flush();
}

std::string DataUtils::SReward() {
    return StoredValue(KEY_DAILY_REWARD).Text();
}

bool DataUtils::IsClaimReward() {
    return SReward() == DayAndMonth();
}

}  // namespace zentrix

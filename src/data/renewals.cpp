/*
 * Restores and renews three things that depend on the clock: the black market, the prime account
 * and the gift calendar. Each load reads the stored state, checks it, and keeps what still holds;
 * market offers and gifts that fail are replaced by random draws. The market turns over at a fixed
 * hour, the calendar moves on when the date changes, and the prime account reopens its claims
 * after a full day has elapsed. The state lives in DataParam and DataController, and the save
 * methods write it from there.
 */
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/stored_value.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace zentrix {

template <>
struct StoredForm<BlackMarketData> {
    static void Visit(auto& record, auto member) {
        member("ID", record.ID);
        member("NAME", record.NAME);
        member("Level", record.Level);
        member("GiaBanCoin", record.GiaBanCoin);
        member("GiaGem1Manh", record.GiaGem1Manh);
        member("countnumber", record.countnumber);
    }
};

template <>
struct StoredForm<PrimeAccountClass> {
    static void Visit(auto& record, auto member) {
        member("takegem", record.takegem);
        member("takecoin", record.takecoin);
        member("isVIP", record.isVIP);
        member("countDay", record.countDay);
    }
};

template <>
struct StoredForm<GiftDaily> {
    static void Visit(auto& record, auto member) {
        member("numberReward", record.numberReward);
        member("isDone", record.isDone);
        member("nameReward", record.nameReward);
        member("eType", record.eType);
        member("eLevel", record.eLevel);
    }
};

namespace {

constexpr int kMarketRenewalHour = 18;
constexpr int kLargestAmount = 1'000'000;

using GiftCycle = std::array<GiftDaily, kGiftDays>;

// Two offers are the same when id and rarity match; price and remaining count do not matter.
bool IsOffered(const BlackMarketData& offer) {
    return std::ranges::any_of(DataController::blackMarketSave, [&offer](const BlackMarketData& held) {
        return held.ID == offer.ID && held.Level == offer.Level;
    });
}

void RestoreStock() {
    StoredValue stored(DataParam::BLACKMARKET);
    for (BlackMarketData& offer : stored.Records<BlackMarketData>()) {
        // Duplicates and the size limit are judged against the offers accepted so far, so the list
        // must be empty before the first record. A refused record leaves a slot that
        // FillBlackMarket fills.
        const bool sound = DataController::instance->IsItem(offer.ID, offer.Level) && offer.GiaBanCoin > 0 &&
                           offer.GiaBanCoin <= kLargestAmount && !IsOffered(offer) &&
                           DataController::blackMarketSave.size() < kMarketOffers;
        if (!stored.Check(sound, "it is no offer")) continue;
        // The upper bound is the count a fresh offer starts with, so a stored offer cannot hold
        // more than a new one.
        stored.Limit(offer.countnumber, 0, BlackMarketData{}.countnumber);
        DataController::blackMarketSave.push_back(offer);
    }
}

template <class T>
T OneOf(std::initializer_list<T> choices) {
    // The choices must not be empty. The result is returned by value because the list's storage
    // does not outlive the calling expression.
    return choices.begin()[Random::Index(choices.size())];
}

GiftDaily Amount(int amount, const char* hero = "") {
    return {amount, false, hero};
}

GiftDaily Pieces(int amount, eLevel rarity, std::initializer_list<eType> kinds) {
    const eType kind = OneOf(kinds);
    // The kind is recorded beside the id because IsSoundGift compares the two after a reload.
    return {amount, false, ItemId(kind, Random::Int(1, kModelCount)), kind, rarity};
}

// The entries must follow the order of GiftKindOfDay: coins, hero pieces, item pieces, gems,
// health packs, then item pieces twice. The first cycle gives 1000 coins and ten pieces at a time,
// with items of Rare rarity; later ones give 2500 or 3000 coins and three pieces, with items of
// Legendary rarity.
GiftCycle DrawGiftCycle(bool first) {
    const int pieces = first ? 10 : 3;
    const eLevel rarity = first ? eLevel::Rare : eLevel::Legendary;
    return {Amount(first ? 1000 : OneOf({2500, 3000})),
            Amount(pieces, first ? "P2" : OneOf({"P1", "P2"})),
            first ? GiftDaily{pieces, false, "W4", eType::WEAPON, rarity} : Pieces(pieces, rarity, {eType::WEAPON}),
            Amount(first ? 50 : OneOf({30, 50})),
            Amount(first ? 5 : OneOf({3, 5})),
            Pieces(pieces, rarity, {eType::ARMOR, eType::BAG, eType::HELMET}),
            Pieces(pieces, rarity, {eType::GLOVES, eType::SHOES})};
}

bool IsSoundGift(const GiftDaily& gift, int day) {
    if (gift.numberReward <= 0 || gift.numberReward > kLargestAmount) return false;
    // A stored number can become an enum value outside the named ones, so the range is tested
    // before the table lookup.
    if (gift.eLevel < eLevel::Normal || gift.eLevel > eLevel::Legendary) return false;
    switch (GiftKindOfDay(day)) {
        case GiftKind::heroPieces: return gift.nameReward == "P1" || gift.nameReward == "P2";
        case GiftKind::itemPieces:
            // The id must exist at that rarity and agree with the stored kind: "A3" marked as BAG
            // is refused.
            return DataController::instance->FindGear(gift.nameReward, gift.eLevel) &&
                   KindOfId(gift.nameReward) == gift.eType;
        default: return true;
    }
}

// A day that the store has lost gets a gift drawn anew.
void RestoreGifts() {
    StoredValue stored(DataParam::GIFTDAILY);
    GiftCycle& gifts = DataController::giftDaily;
    // Blanked first, so that no gift from an earlier state survives on a day the stored text does
    // not fill.
    gifts.fill({});
    stored.ReadInto(gifts);
    for (int day = 0; day < kGiftDays; ++day) {
        if (stored.Check(IsSoundGift(gifts[day], day), "it is no gift")) continue;
        const bool claimed = gifts[day].isDone;
        // A whole cycle is drawn but one day is taken from it, which keeps the gift right for that
        // day. firsttimegiftdaily must already be loaded, as it decides which amounts are drawn.
        gifts[day] = DrawGiftCycle(DataParam::firsttimegiftdaily)[day];
        // Carrying the mark over keeps a claimed day from being claimable again with its new gift.
        gifts[day].isDone = claimed;
    }
}

}  // namespace

GiftKind GiftKindOfDay(int day) {
    using enum GiftKind;
    // Days count from 0, and one outside 0 to 6 throws.
    return std::array{coins, heroPieces, itemPieces, gems, healthPacks, itemPieces, itemPieces}.at(day);
}

void DataController::LoadBlackMarket() {
    blackMarketSave.clear();
    const auto boundary = StoredValue(DataParam::OLDDATETIMEFORBLACK).Date();
    // Stored offers count for one day from the boundary. After that nothing is restored, and the
    // empty list below starts a new period.
    if (boundary && Clock::Now() - *boundary < DateTime::kSecondsPerDay) {
        DataParam::oldDateTimeForBlack = *boundary;
        DataParam::countResetBlackMarket = StoredValue(DataParam::COUNTRESETBLACKMARKET).Int(0, 0, kLargestAmount);
        RestoreStock();
        Log::Info("----------- save all black market count:{}", blackMarketSave.size());
    }
    // Also reached when the period still runs but no stored offer passed the checks; the reset
    // count then starts over as well.
    if (blackMarketSave.empty()) {
        DataParam::countResetBlackMarket = 0;
        SaveOldDateTimeForBlack();
    }
    // Runs after a successful restore too, to fill the slots of refused offers.
    FillBlackMarket();
}

// Replaces the offers but leaves the boundary alone. The reset count is written along with them,
// so a caller that changes it should do so first.
void DataController::AddNewBlackMarket() {
    blackMarketSave.clear();
    FillBlackMarket();
}

void DataController::FillBlackMarket() {
    // Repeats are drawn again, so the loop ends only if blackMarketData has at least kMarketOffers
    // different pairs of id and rarity.
    while (blackMarketSave.size() < kMarketOffers) {
        const BlackMarketData& offer = blackMarketData[Random::Index(blackMarketData.size())];
        if (!IsOffered(offer)) blackMarketSave.push_back(offer);
    }
    SaveBlackMarket();
}

void DataController::SaveBlackMarket() {
    Store::Get().SetInt(DataParam::COUNTRESETBLACKMARKET, DataParam::countResetBlackMarket);
    StoreJson(DataParam::BLACKMARKET, blackMarketSave);
}

void DataController::SaveOldDateTimeForBlack() {
    constexpr int kOffset = kMarketRenewalHour * 3600;
    // Finds the latest 18:00 that has passed. Tuesday 17:00 less 18 hours is Monday 23:00, whose
    // date plus 18 hours is Monday 18:00; Tuesday 19:00 becomes Tuesday 01:00 and so gives Tuesday
    // 18:00.
    DataParam::oldDateTimeForBlack = Clock::Now().AddSeconds(-kOffset).Date().AddSeconds(kOffset);
    Store::Get().SetString(DataParam::OLDDATETIMEFORBLACK, DataParam::oldDateTimeForBlack.ToString());
}

void DataController::LoadDataPrimeAccount() {
    StoredValue stored(DataParam::PRIMEACCOUNTINFO);
    if (!stored.ReadInto(primeAccout)) return;
    stored.Limit(primeAccout.countDay, 1, PrimeAccountClass{}.countDay);
    if (!primeAccout.isVIP) return;

    DataParam::timeBeginBuyPrimeAccount = StoredValue(DataParam::TIMEBEGINBUYPRIMEACCOUNT).Date().value_or(DateTime{});
    // Claims reopen only when both were taken and 24 hours have passed since the stored time; a
    // change of date is not enough. With one claim still open, the flags stay as they are.
    if (primeAccout.takecoin && primeAccout.takegem &&
        Clock::Now() - DataParam::timeBeginBuyPrimeAccount >= DateTime::kSecondsPerDay) {
        primeAccout.takecoin = primeAccout.takegem = false;
    }
}

void DataController::SavePrimeAccount() {
    Store::Get().SetString(DataParam::TIMEBEGINBUYPRIMEACCOUNT, DataParam::timeBeginBuyPrimeAccount.ToString());
    StoreJson(DataParam::PRIMEACCOUNTINFO, primeAccout);
}

void DataController::LoadGiftDaily() {
    // SaveGiftDaily writes this key, so its absence means that no calendar has been saved yet.
    if (!Store::Get().Has(DataParam::CANTAKEGIFTDAILY)) {
        DataParam::firsttimegiftdaily = true;
        return AddNewGiftDaily();
    }
    DataParam::cantakegiftdaily = StoredValue(DataParam::CANTAKEGIFTDAILY).Flag(false);
    DataParam::firsttimegiftdaily = StoredValue(DataParam::FIRSTTIMEGIFTDAILY).Flag(false);
    DataParam::currentGiftDaily = StoredValue(DataParam::CURRENTGIFTDAILY).Int(0, 0, kGiftDays - 1);
    // A lost date is read as now, so the calendar does not step forward on this load.
    DataParam::oldTimeGiftDaily = StoredValue(DataParam::OLDTIMEGIFTDAILY).Date().value_or(Clock::Now());
    // Comes after the flags, which a redraw needs, and before the step below, which may replace
    // the whole cycle.
    RestoreGifts();
    LoadAgainGiftPanel();
}

// One step for each new day that is seen, however many have passed.
void DataController::LoadAgainGiftPanel() {
    // Dates are compared, not elapsed time: 23:59 and 00:01 are two different days.
    if (DataParam::oldTimeGiftDaily.Date() == Clock::Now().Date()) return;
    DataParam::cantakegiftdaily = true;
    DataParam::oldTimeGiftDaily = Clock::Now();
    // The day advances whether or not its gift was claimed. From day 6 it reaches 7, which ends
    // the cycle.
    if (++DataParam::currentGiftDaily < kGiftDays) return;
    // Must be cleared before AddNewGiftDaily, which would otherwise draw the first-time gifts
    // again.
    DataParam::firsttimegiftdaily = false;
    AddNewGiftDaily();
}

// Changes memory only; the new cycle is stored by SaveGiftDaily.
void DataController::AddNewGiftDaily() {
    DataParam::currentGiftDaily = 0;
    DataParam::cantakegiftdaily = true;
    DataParam::oldTimeGiftDaily = Clock::Now();
    Log::Info("Add new Gift Daily:{}", DataParam::oldTimeGiftDaily.ToString());
    giftDaily = DrawGiftCycle(DataParam::firsttimegiftdaily);
}

void DataController::SaveGiftDaily() {
    Store& store = Store::Get();
    store.SetString(DataParam::OLDTIMEGIFTDAILY, DataParam::oldTimeGiftDaily.ToString());
    store.SetInt(DataParam::CANTAKEGIFTDAILY, DataParam::cantakegiftdaily);
    store.SetInt(DataParam::CURRENTGIFTDAILY, DataParam::currentGiftDaily);
    store.SetInt(DataParam::FIRSTTIMEGIFTDAILY, DataParam::firsttimegiftdaily);
    StoreJson(DataParam::GIFTDAILY, giftDaily);
}

}  // namespace zentrix

/*
 * Spends pieces, coins and gems on heroes and equipment by tapping through the menus. Decisions
 * come from the game's data, and the taps only carry them out, so the data is read anew after each
 * purchase. An Outfitter serves one stay on the equipment screen: it first replaces worn items
 * with better ones, then upgrades them, within a limit on gems set by its caller.
 */
#include "playtest/campaign/outfitter.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_utils.h"
#include "playtest/campaign/errands.h"

namespace zentrix {
namespace {

constexpr int kLastUsefulHeroLevel = 3;
constexpr double kCoinsPerHeroPiece = 165;
constexpr int kPiecesPerPurchase = 3;
constexpr Vec2 kInventoryList{318, 400};
constexpr std::array kKindTabs{"鞋子", "背包", "手套", "头盔", "护甲", "武器"};  // by eType
constexpr auto kPiecesTab = "碎片";

bool CanUnlock(int index) {
    const HeroDataInfo& hero = *DataUtils::Hero(index);
    return !hero.isUnlock && hero.pices >= DataUtils::PART_UNLOCK_P2;
}

bool CanRaise(int index) {
    const HeroDataInfo& hero = *DataUtils::Hero(index);
    // The level cap also keeps the lookup of the next level, below, from being reached for a hero
    // who needs no more.
    if (!hero.isUnlock || hero.level >= kLastUsefulHeroLevel) return false;
    const PlayerData& next = DataController::instance->playerData.at(index).playerData.at(hero.level + 1);
    return hero.pices >= next.SoManhYeuCau &&
           DataUtils::playerInfo.coins >= next.SoManhYeuCau * next.Giamua1manh * kCoinsPerHeroPiece;
}

// Each rarity starts above the last star of the one before.
int Grade(const ItemRef& item) {
    // An empty slot counts as -1, so even an item of the lowest rarity without a star, at 0, beats
    // it.
    return item ? static_cast<int>(item->Rarity()) * DataUtils::MAX_STARS + item->curStar : -1;
}

class Outfitter {
public:
    Outfitter(Driver& driver, int gemsKept) : driver_(driver), gemsKept_(gemsKept) {}

    // Takes up the best item within reach, if that is better than the worn one.
    void Replace(eType kind) {
        ItemRef best = DataUtils::WornItem(kind);
        for (const auto& [key, item] : DataUtils::dicAllEquipment) {
            if (item->Kind() != kind) continue;
            // Only a strictly higher grade wins, so an equal item never displaces the worn one. A
            // pile of pieces competes at the grade it would be crafted to, provided it can be
            // completed.
            if (Grade(item) > Grade(best) && (item->isUnlock || CanCraft(*item))) best = item;
        }
        if (!best || best->isEquipped) return;

        // Built before the taps below, so that finding the item afterwards does not depend on what
        // crafting leaves of the pile.
        const ItemData crafted = ItemData::Crafted(best->id, best->Rarity());
        if (!best->isUnlock) {
            Select(*best);
            if (Missing(*best) > 0) Visit(driver_, "GetMore");
            BuyMissing(*best);
            Visit(driver_, "Craft");
            Visit(driver_, "Ok");
        }
        Select(crafted);
        Visit(driver_, "Equip");
    }

    // Adds a star to the worn item, or evolves it after the last one. False if that is beyond the player's means.
    bool Upgrade(eType kind) {
        const ItemRef item = DataUtils::WornItem(kind);
        if (!item || !DataUtils::IsCanEvolve(*item)) return false;
        const bool evolves = item->curStar == kLastStar;
        const int price = DataController::UpgradePrice(DataUtils::GetItemPrice(*item));
        // A star is a matter of coins alone; evolving is judged by pieces, gems and whether the
        // next rarity is already owned.
        if (evolves ? !CanEvolve(*item) : price > DataUtils::playerInfo.coins) return false;

        const int grade = Grade(item);
        Select(*item);
        // With pieces missing, the first Upgrade and Ok lead to the offer. BuyMissing closes it
        // again, so Upgrade has to be tapped once more below.
        if (evolves && Missing(*item) > 0) {
            Visit(driver_, "Upgrade");
            Visit(driver_, "Ok");
            BuyMissing(*item);
        }
        Visit(driver_, "Upgrade");
        if (evolves) Visit(driver_, "Ok");
        // True is returned only if the grade really rose. The loops that call this until it fails
        // rely on that to come to an end.
        if (Grade(DataUtils::WornItem(kind)) <= grade) throw PlayError(item->Key() + " was not improved");
        return true;
    }

private:
    // Pieces short of crafting a pile, or of evolving an item.
    static int Missing(const ItemData& item) {
        // Zero or less means that there are enough pieces.
        return DataUtils::GetPiceByStar(item, item.isUnlock) - DataUtils::PiecesOf(item.id, item.Rarity());
    }

    bool CanComplete(const ItemData& item) const {
        if (Missing(item) <= 0) return true;
        // Pieces are sold in threes, so the division rounds up: 7 missing make (7 + 2) / 3 = 3
        // purchases, and gems are reckoned for 9 pieces.
        const int purchases = (Missing(item) + kPiecesPerPurchase - 1) / kPiecesPerPurchase;
        const double gems = purchases * kPiecesPerPurchase * DataUtils::GetDiamondPrice(item);
        return gems <= DataUtils::playerInfo.gems - gemsKept_;
    }
    bool CanCraft(const ItemData& pile) const {
        return pile.pices > 0 && CanComplete(pile) && !DataUtils::OwnsCrafted(pile.id, pile.Rarity());
    }
    bool CanEvolve(const ItemData& item) const {
        return CanComplete(item) && !DataUtils::OwnsCrafted(item.id, NextRarity(item.Rarity()));
    }

    // From the open offer, which is closed afterwards.
    void BuyMissing(const ItemData& item) {
        if (Missing(item) <= 0) return;
        // The shortfall is read once and counted down here: 7, 4, 1 gives three taps, the same
        // number that CanComplete priced.
        for (int left = Missing(item); left > 0; left -= kPiecesPerPurchase) {
            Visit(driver_, fmt::format("Buy{}", kPiecesPerPurchase));
        }
        Visit(driver_, "Close");
    }

    void Select(const ItemData& item) {
        // The screen is opened on the first selection only. After GoToMainScreen a new Outfitter
        // is needed, since this one would still take the screen for open.
        if (!std::exchange(screenOpen_, true)) Visit(driver_, "Equipment");
        Visit(driver_, item.isUnlock ? kKindTabs.at(static_cast<std::size_t>(item.Kind())) : kPiecesTab);
        VisitInList(driver_, item.Key(), kInventoryList);
    }

    Driver& driver_;
    int gemsKept_;
    bool screenOpen_ = false;
};

}  // namespace

void RaiseHeroes(Driver& driver) {
    if (!CanRaise(0) && !CanRaise(1) && !CanUnlock(1)) return;
    Visit(driver, "Heroes");
    for (const int index : {0, 1}) {
        Visit(driver, DataUtils::Hero(index)->id);
        if (CanUnlock(index)) Visit(driver, "Unlock");
        for (int i = 0; i < kLastUsefulHeroLevel && CanRaise(index); ++i) Visit(driver, "LevelUp");
    }
    const HeroDataInfo& second = *DataUtils::Hero(1);
    // Visiting a hero chooses it, and the loop ends on the second one. So only a locked or lower
    // second hero calls for a tap on the first; at equal levels the second stays.
    if (!second.isUnlock || second.level < DataUtils::Hero(0)->level) Visit(driver, DataUtils::Hero(0)->id);
    // Only this way out keeps the choice.
    Visit(driver, "Back");
}

void ImproveGun(Driver& driver, int gemsKept) {
    Outfitter outfitter(driver, gemsKept);
    outfitter.Replace(eType::WEAPON);
    while (outfitter.Upgrade(eType::WEAPON)) {
    }
    GoToMainScreen(driver);
}

void ImproveGear(Driver& driver) {
    constexpr std::array kGear{eType::ARMOR, eType::HELMET, eType::GLOVES, eType::BAG, eType::SHOES};
    // Keeping back all the gems there are leaves none to spend, so gear is completed from
    // collected pieces.
    Outfitter outfitter(driver, DataUtils::playerInfo.gems);
    for (const eType kind : kGear) outfitter.Replace(kind);
    // Coins are saved up for the gun's next star, unless the gun is being left as it came.
    const ItemRef gun = DataUtils::WornItem(eType::WEAPON);
    // Each round offers every kind one upgrade, which spreads the coins evenly, and the rounds
    // stop when none succeeds. A gun must be worn here.
    for (bool goesOn = gun->curStar == kLastStar || Grade(gun) == 0; goesOn;) {
        goesOn = false;
        for (const eType kind : kGear) goesOn |= outfitter.Upgrade(kind);
    }
    GoToMainScreen(driver);
}

}  // namespace zentrix

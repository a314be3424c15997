/*
 * Runs the screen on which heroes are looked at, unlocked and upgraded. A tap goes through
 * HeroOnClick, which stores the shown hero in _indexChoose; the fill methods then read that hero's
 * record through Shown() and write it into the widgets. Unlocking and upgrading change the same
 * record in place, save it and fill the widgets again. Tiles and ChangeAnim count heroes from 1,
 * while _indexChoose and DataUtils::Hero count from 0, hence the steps of one between them.
 */
#include "menus/heroes/panel_heroes.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/ui/particle_view.h"
#include "menus/equipment/equipment_item.h"
#include "menus/main/main_menu_controller.h"

namespace zentrix {
namespace {

constexpr int kLastRow = 3;  // The last level shares it, here as in battle.
constexpr double kCoinsPerPiecePrice = 165;

std::string Number(double value) {
    return DataUtils::FormatNumber(static_cast<float>(value));
}

// Tells the player what is lacking and offers a way to the shop. It returns nothing, so callers
// can refuse and leave in a single return statement.
void RefuseForLack(std::string text) {
    MainMenuController& menu = *MainMenuController::Instance;
    menu.ShowMapNotify(std::move(text), true, "商店免费获取", {menu, [&menu] { menu.ShowShop(0); }});
}

}  // namespace

void PanelHeroes::OnSwitchedOn() {
    ChooseTab(0);
    InitEquippedItem();
    HeroOnClick(DataUtils::HeroIndex());
}

// However the screen closes, the battle's hero and the avatar are those of the stored choice.
void PanelHeroes::OnSwitchedOff() {
    // The pop-up was built into the overlay given to Build, so it is closed here explicitly.
    HideSkillInfo();
    DataUtils::heroInfo = DataUtils::Hero(DataUtils::HeroIndex());
    MainMenuController::Instance->OnChangeCharAvarta(DataUtils::HeroIndex());
}

void PanelHeroes::ChooseTab(int index) const {
    btnTabs_.Select(index);
    gHeroInfo_->SetActive(index == 0);
    gAllEquippedItem_->SetActive(index == 1);
}

// Needs a worn weapon: other slots may be vacant, but the weapon's id is read below to choose the
// skin. Group index 0 gives skin "G1", and both figures get it, so switching heroes needs no new
// skin.
void PanelHeroes::InitEquippedItem() const {
    for (int kind = 0; kind < kKindCount; ++kind) {
        const ItemRef worn = DataUtils::WornItem(static_cast<eType>(kind));
        if (!worn) {
            lstEquip_[kind]->ShowVacant(static_cast<eType>(kind));
            continue;
        }
        Log::Info("level {}", worn->level);
        lstEquip_[kind]->Show(worn);
    }
    const int gun = GroupIndexOfId(DataUtils::WornItem(eType::WEAPON)->id) + 1;
    for (const HeroChoose& hero : allHeroes_) {
        hero.preview->SetSkin(fmt::format("G{}", gun));
        hero.preview->SetAnimation(0, hero.preview->Find("idle"), true);
    }
}

// An index without a record is refused before _indexChoose changes, so Shown() still has a hero to
// refer to. The index must be stored before the fills, which read it. A locked hero can be looked
// at, but the avatar stays as it was.
void PanelHeroes::HeroOnClick(int index) {
    if (!DataUtils::Hero(index)) return ShowNotice("敬请期待");
    _indexChoose = index;
    FillData(allHeroes_.at(index));
    ChangeAnim(index + 1);
    if (Shown().isUnlock) MainMenuController::Instance->OnChangeCharAvarta(index);
}

void PanelHeroes::FillData(const HeroChoose& tile) const {
    for (const HeroChoose& other : allHeroes_) {
        other.imgLock->SetActive(!DataUtils::Hero(other.heroIndex - 1)->isUnlock);
        // Tiles are compared by address, so `tile` must be an element of allHeroes_; a copy would
        // leave no tile selected.
        other.imgSelected->SetActive(&other == &tile);
    }
    const auto hero = DataUtils::Hero(tile.heroIndex - 1);
    // Looking at a locked hero must not make it the one that goes into battle.
    if (hero->isUnlock) DataUtils::heroInfo = hero;
    FillHeroData(tile.heroIndex - 1);
}

// Takes the index counted from 1, as the tiles do, but the skill picture comes from _indexChoose,
// which must already be set.
void PanelHeroes::ChangeAnim(int index) const {
    imgHeroSkin_->SetSprite(OwnSkill().sprSkill);
    for (const HeroChoose& tile : allHeroes_) tile.preview->SetActive(tile.heroIndex == index);
}

// Levels past the last row read that row again, so callers may ask for level + 1 at the top: from
// level 3 they ask for 4 and get row 3.
const PlayerData& PanelHeroes::RowOfLevel(int level) const {
    return DataController::instance->playerData.at(_indexChoose).playerData.at(std::min(level, kLastRow));
}

int PanelHeroes::PriceUpdate() const {
    const PlayerData& next = RowOfLevel(Shown().level + 1);
    // The base is pieces times 165 times Giamua1manh: 10 pieces with a Giamua1manh of 2 pass 3300
    // to HeroUpgradePrice.
    return DataController::HeroUpgradePrice(next.SoManhYeuCau * kCoinsPerPiecePrice * next.Giamua1manh);
}

// `heroIndex` must equal _indexChoose. Name, stars and lock come from the argument, but
// FillDataPlayer reads Shown(), so different values would mix two heroes.
void PanelHeroes::FillHeroData(int heroIndex) const {
    const HeroDataInfo& hero = *DataUtils::Hero(heroIndex);
    txtPlayerName_->SetText(hero.name);
    // Levels count from 0, so a hero at level 0 already has one star.
    imgAllStars_.Set(hero.level + 1);
    imgLock_->SetActive(hero.level == 0);
    FillDataPlayer();
}

void PanelHeroes::FillDataPlayer() const {
    const HeroDataInfo& hero = Shown();
    const bool isMax = hero.level >= DataUtils::MAX_LEVEL_HERO;
    const int needed = static_cast<int>(RowOfLevel(hero.level + 1).SoManhYeuCau);
    // A locked hero gathers towards the unlocking cost, an unlocked one towards its next level.
    imgProgress_.Set(hero.pices, hero.isUnlock ? needed : DataUtils::PART_UNLOCK_P2);
    txtPriceUpdate_->SetText(DataUtils::FormatAmount(PriceUpdate()));
    gButtonUnlock_->SetActive(!hero.isUnlock);
    gButtonLevelUp_->SetActive(hero.isUnlock);
    // At the highest level the button only turns grey; it stays active, and EvolveHero refuses the
    // upgrade.
    SetHue(*gButtonLevelUp_, isMax ? Hue::grey : Hue::gold);
    gMaxText_->SetActive(isMax);
    gUpgradeText_->SetActive(!isMax);
    gPartHero_->SetActive(!isMax);
    FillTextInfo();
}

void PanelHeroes::FillTextInfo() const {
    const int level = Shown().level;
    const PlayerData& now = RowOfLevel(level);
    // Takes a pointer to the stat's member, so one lambda serves both. Below the highest level a
    // stat of 100 that grows to 120 reads as 100, an arrow and a green 120.
    const auto withNext = [&](double PlayerData::*stat) {
        if (level >= DataUtils::MAX_LEVEL_HERO) return Number(now.*stat);
        return fmt::format("{} -><color=green>{}</color>", Number(now.*stat), Number(RowOfLevel(level + 1).*stat));
    };
    txtHealth_->SetText(withNext(&PlayerData::hp));
    txtMoveSpeed_->SetText(withNext(&PlayerData::MoveSpeed));
    txtHealthDis_->SetText(Number(now.hp));
    txtTotalPower_->SetText(Number(now.MoveSpeed));

    const ItemData& gun = *DataUtils::WornItem(eType::WEAPON);
    // The first line is the damage only because that row leads the weapon rows in kStats.
    txtDamageDis_->SetText(StatLinesOf(gun, StatStyle::hero).front().value);
    weaponStats_.ShowInfo(gun, StatStyle::hero);
}

void PanelHeroes::UnlockHero() {
    HeroDataInfo& hero = Shown();
    const int missing = DataUtils::PART_UNLOCK_P2 - hero.pices;
    if (missing > 0) return RefuseForLack(fmt::format("你需要{}个碎片来解锁这个英雄", missing));

    hero.pices -= DataUtils::PART_UNLOCK_P2;
    hero.isUnlock = true;
    DataUtils::SaveAllHero();
    // Choosing the hero again, now that isUnlock is set, takes the lock off its tile and makes it
    // the battle's hero and the avatar.
    HeroOnClick(_indexChoose);
    Celebrate();
}

// Checks coins, level and pieces before it changes anything, so a refusal leaves the record
// untouched. It does not test isUnlock; FillDataPlayer shows the button only for an unlocked hero.
void PanelHeroes::EvolveHero() {
    HeroDataInfo& hero = Shown();
    const int price = PriceUpdate();
    // Price and pieces are read before the level rises; afterwards level + 1 would name the
    // following row and charge for the wrong step.
    const int pieces = static_cast<int>(RowOfLevel(hero.level + 1).SoManhYeuCau);
    if (price > DataUtils::playerInfo.coins) return RefuseForLack("没有足够的金币升级");
    if (hero.level >= DataUtils::MAX_LEVEL_HERO) return ShowNotice("英雄已达最高等级");
    if (hero.pices < pieces) return RefuseForLack("英雄碎片不足");

    ++DataUtils::playerInfo.level;
    ++hero.level;
    hero.pices -= pieces;
    DataUtils::AddCoinAndGame(-price, 0);
    DataUtils::SavePlayerData();
    DataUtils::ChooseHero(hero);
    DataUtils::SaveAllHero();
    FillHeroData(_indexChoose);
    Celebrate();
}

void PanelHeroes::Celebrate() {
    pEvolve_->Play();
    StartTask(Cheer(allHeroes_[_indexChoose].preview));
}

// The figure is a parameter, so the coroutine keeps its own pointer and returns the same figure to
// idle even if another hero is chosen during the wait.
Task PanelHeroes::Cheer(SkeletonAnimation* hero) {
    hero->SetAnimation(0, hero->Find("win"), true);
    co_await WaitSeconds(1.2f);
    hero->SetAnimation(0, hero->Find("idle"), true);
}

void PanelHeroes::ShowSkillInfo(int skillIndex) const {
    const HeroSkill& skill = skillIndex == 0 ? hSkillDefault : OwnSkill();
    // The shared skill is open from the start, a hero's own from level 1. While it is locked its
    // picture still shows, but the title and text give way to the unlock notice.
    const bool locked = skillIndex != 0 && Shown().level == 0;
    imgSkillImage_->SetSprite(skill.sprSkill);
    txtSkillTitle_->SetText(skill.skillTitle);
    txtSkillContent_->SetText(skill.skillContent);
    txtSkillTitle_->SetActive(!locked);
    txtSkillContent_->SetActive(!locked);
    txtTitleUnlock_->SetActive(locked);
    gSkillPopup_->SetActive(true);
}

}  // namespace zentrix

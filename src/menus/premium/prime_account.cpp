/*
 * Sells the membership and pays its two daily shares. The state lives in
 * DataController::primeAccout: Claim and Buy change that account, then DisplayButtom picks the
 * buttons that fit it. In this code a day is counted down when the second share is claimed, and
 * the last day ends the membership. DataParam::timeBeginBuyPrimeAccount is set to the present both
 * on buying and on completing a day's claims.
 */
#include "menus/premium/prime_account.h"

#include <fmt/core.h>

#include "battle/sound/sound_controller.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "menus/main/main_menu_controller.h"
#include "menus/main/menu_controller.h"
#include "menus/shop/shop_manager.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

constexpr int kPrice = 500;
constexpr int kDailyGems = 30;
constexpr int kDailyCoins = 1000;

struct Benefit {
    const char* icon;
    const char* caption;
    const char* text;
};

constexpr Benefit kBenefits[] = {
    {"menu/shop/gems_2", "每日宝石", "每天10宝石，持续30天"},
    {"menu/shop/coins", "每日金币", "每天1000金币，持续30天"},
    {"menu/meta/bonus", "金币加成", "任务金币奖励提升20%"},
    {"menu/icons/tasks", "特殊任务", "增加两个特殊的每日任务"},
    {"menu/meta/upgrade", "升级折扣", "升级金币消耗减少10%"},
    {"menu/meta/no_ads", "去除广告", "去除广告"},
};

}  // namespace

PrimeAccount& PrimeAccount::Build(SceneObject& parent) {
    const Modal modal = AddModal(parent, "Premium", "尊贵会员", {980, 620});
    auto& panel = modal.root.Add<PrimeAccount>();
    modal.close.onClick.Connect(panel, [] { MenuController::instance->BtnDisplayPrimeAccount(false); });

    SceneObject& card = AddImage(modal.body, "Card", {-298, -8, 300, 510}, "card_violet").Object();
    AddSunburst(card, {0, 70, 290, 290});
    AddIcon(card, "Crest", {0, 70, 270, 270}, "menu/chests/crest")
        .Object()
        .Add<Sway>(Swing{.seconds = 2.4f, .move = {0, 5}});
    AddLabel(card, "Name", {0, -108, 260, 50}, "30天会员卡", 38).color = palette::kGold;
    panel.timeText_ =
        AddAmount(AddImage(card, "Time", {0, -184, 250, 56}, "pill").Object(), "Days", {0, 0, 226, 38}, "clock").text;

    for (int i = 0; const Benefit& benefit : kBenefits) {
        // Three tiles to a row: i = 4 gives column 1 and row 1, so the tile sits at x = 162, y =
        // 4.
        const int column = i % 3, row = i / 3;
        const Box box{-34.0f + 196 * column, 170.0f - 166 * row, 184, 154};
        Button& tile = AddImageButton(modal.body, fmt::format("Benefit{}", i), box, "card");
        AddIcon(tile.Object(), "Icon", {0, 20, 130, 96}, benefit.icon);
        AddText(tile.Object(), "Caption", {0, -48, 164, 30}, benefit.caption, 24, palette::kBrown);
        // The capture takes the old i and moves the loop on, so below this line i no longer means
        // the current tile.
        tile.onClick.Connect(panel, [&panel, index = i++] { panel.Click(index); });
        panel.bouderReward_.push_back(&tile.Object());
    }
    panel.selectObj_ = &AddImage(modal.body, "Selection", {0, 0, 200, 170}, "selection").Object();
    panel.desText_ =
        &AddLabel(AddImage(modal.body, "Note", {162, -124, 576, 68}, "well").Object(), "Text", {0, 0, 540, 44}, "", 29);

    panel.btnClaimGem_ =
        &AddButton(modal.body, "ClaimGems", {16, -220, 280, 80}, fmt::format("领取 {}", kDailyGems), Hue::green, "gem");
    panel.btnClaimCoin_ = &AddButton(modal.body, "ClaimCoins", {308, -220, 280, 80},
                                     fmt::format("领取 {}", kDailyCoins), Hue::green, "coin");
    panel.btnBuy_ =
        &AddButton(modal.body, "BuyPremium", {162, -220, 340, 80}, fmt::format("{} 开通", kPrice), Hue::gold, "gem");
    panel.claimedText_ = AddAmount(modal.body, "Claimed", {162, -220, 560, 40}, "check", "今日奖励已全部领取").root;
    panel.btnClaimGem_->onClick.Connect(panel, [&panel] { panel.Claim(true); });
    panel.btnClaimCoin_->onClick.Connect(panel, [&panel] { panel.Claim(false); });
    OnClick(*panel.btnBuy_, panel, &PrimeAccount::Buy);
    // Needs the tiles, the selection frame and the note text, so it comes after they are made.
    panel.Click(0);
    return panel;
}

// The claim buttons, the claimed line and the buy button share one strip of the panel, so their
// conditions have to exclude each other: a member sees the shares still open or the claimed line,
// anyone else the buy button.
void PrimeAccount::DisplayButtom() {
    const PrimeAccountClass& account = DataController::primeAccout;
    btnClaimGem_->SetActive(account.isVIP && !account.takegem);
    btnClaimCoin_->SetActive(account.isVIP && !account.takecoin);
    claimedText_->SetActive(account.isVIP && account.takegem && account.takecoin);
    btnBuy_->SetActive(!account.isVIP);
    timeText_->SetText(fmt::format("{}天后结束", account.isVIP ? account.countDay : PrimeAccountClass{}.countDay));
}

void PrimeAccount::Click(int tile) {
    desText_->SetText(kBenefits[tile].text);
    selectObj_->localPosition = bouderReward_[tile]->localPosition;
}

// Expects a member whose share is still open. For clicks this holds because DisplayButtom hides
// the button otherwise.
void PrimeAccount::Claim(bool gem) {
    PrimeAccountClass& account = DataController::primeAccout;
    (gem ? account.takegem : account.takecoin) = true;
    if (account.takegem && account.takecoin) {
        DataParam::timeBeginBuyPrimeAccount = Clock::Now();
        // With countDay at 1, the second claim brings it to 0 and resets the account before the
        // payment, so a save set off by the payment stores the ended membership.
        if (--account.countDay <= 0) ResetPrimeAccount();
    }
    // Paid last: coins may complete a quest, and that saves everything.
    DataUtils::AddCoinAndGame(gem ? 0 : kDailyCoins, gem ? kDailyGems : 0);
    DisplayButtom();
    PlaySound(soundGame::soundbtnclick);
}

void PrimeAccount::ResetPrimeAccount() {
    // Fields not named here go back to their defaults, so the day count and the claims start over
    // with the next purchase.
    DataController::primeAccout = {.isVIP = false};
}

void PrimeAccount::Buy() {
    // Exactly 500 gems are enough. With fewer, nothing is charged and the shop takes this panel's
    // place.
    if (DataUtils::playerInfo.gems < kPrice) {
        MenuController::instance->BtnDisplayPrimeAccount(false);
        return MainMenuController::Instance->shopManager->SetActive(true);
    }
    DataUtils::AddCoinAndGame(0, -kPrice);
    // The day count and the claim flags are left alone here, which relies on ResetPrimeAccount
    // having put them back.
    DataController::primeAccout.isVIP = true;
    DataParam::timeBeginBuyPrimeAccount = Clock::Now();
    DataController::instance->AddNewQuest();
    DisplayButtom();
    PlaySound(soundGame::soundbtnclick);
}

}  // namespace zentrix

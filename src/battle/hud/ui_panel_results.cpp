/*
 * Shows how a battle ended and takes the player out of it or back into it. A defeat may first
 * offer a revival, paid in gems or with a video, and both ways end in Reward, which brings the
 * play screen back. A win overrides a defeat: DisplayFinish hides the defeat panel, and ShowDefeat
 * does nothing while the win is up. The ways out go through OutPlay, and leaving_ keeps a second
 * press from starting another.
 */
#include <fmt/core.h>

#include "battle/game_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hud/ui_panel.h"
#include "battle/mission_controller.h"
#include "battle/scene_flow.h"
#include "battle/sound/sound_controller.h"
#include "data/data_param.h"
#include "data/data_utils.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "publisher/ads/ads.h"

namespace zentrix {
namespace {

constexpr int kFullHealth = 100;  // per cent

bool CanPayRevive() {
    return DataUtils::playerInfo.gems >= UIPanel::pricesGemRevive;
}

bool IsLastMap() {
    return DataParam::indexMap >= kMapsPerChapter - 1;
}

// Not the tally, to which the companion may add a last coin after the payment.
std::string BankedCoins() {
    return DataUtils::FormatAmount(GameController::instance->BankCoins());
}

}  // namespace

void UIPanel::DisplayDefeat() {
    // A repeated call while the panel is up changes nothing, so the offer stands as it was made.
    if (!defeatPanel->IsActiveSelf()) ShowDefeat(GameController::instance->reviveCount == 0);
}

void UIPanel::DisplayDefeatNPCDIE() {
    ShowDefeat(false);
}

void UIPanel::ShowDefeat(bool withOffer) {
    if (winPanel->IsActiveSelf()) return;
    reviveOffer->SetActive(withOffer);
    finalDefeat->SetActive(!withOffer);
    if (withOffer) {
        myGemText->SetText(fmt::format("拥有 <color=green>{}</color>", DataUtils::playerInfo.gems));
        pricegemText->SetText(std::to_string(pricesGemRevive));
        // The tint is only a sign; BtnReviveByGem checks the gems again.
        btnReviveByGem->tint = CanPayRevive() ? palette::kWhite : Button::kGreyed;
        btnReviveByAds->tint = Ads::Instance->IsReadyRewardVideo() ? palette::kWhite : Button::kGreyed;
    } else {
        // A defeat banks its coins on this branch only: behind an offer the battle may still go
        // on.
        keptCoinsText->SetText("+" + BankedCoins());
    }
    defeatPanel->SetActive(true);
    GameController::instance->uiDisplay->SetActive(false);
    GameController::instance->PlayVoice(HeroVoice::lose);
}

void UIPanel::BtnReviveByGem() {
    PlaySound(soundGame::soundbtnclick);
    // Reward hides the panel and with it the offer, so a second press stops here and the gems are
    // charged once.
    if (!IsOfferShown() || !CanPayRevive()) return;
    Reward(kFullHealth);
    DataUtils::AddCoinAndGame(0, -pricesGemRevive);
}

void UIPanel::BtnRevive() {
    PlaySound(soundGame::soundbtnclick);
    // By the time of the answer the player may have paid with gems, or left.
    Ads::Instance->ShowRewardVideo({*this, [this] {
                                        if (IsOfferShown()) Reward(kFullHealth);
                                    }});
}

void UIPanel::Reward(int healthBonus) {
    PlayerController::instance->Revive(healthBonus);
    defeatPanel->SetActive(false);
    GameController::instance->uiDisplay->SetActive(true);
    GameController::instance->gameState = GameState::play;
    Ads::Instance->ShowBanner(true);
}

void UIPanel::DisplayReward(int cell, const RewardView& reward) {
    const std::string frame = DataUtils::GetSpriteByType(reward.rarity);
    const std::string& icon = DataUtils::GetSpriteByName(reward.id);
    bouders.at(cell).Show(frame, icon, reward.isPiece, std::to_string(reward.count));
    bouders.at(cell).root->SetActive(true);
    bouderRewardEquip.at(cell).Show(frame, icon);
    // DisplayRewardEquipPanel later reads from this set whether there is anything to offer.
    bouderRewardEquip.at(cell).root->SetActive(reward.canEquip);
}

void UIPanel::DisplayFinish(int countStar) {
    if (winPanel->IsActiveSelf()) return;
    // The win has been paid and stored by now, so it is the result that stands.
    defeatPanel->SetActive(false);

    // Stars light from the top, so a mission that is done comes before one that failed.
    const Mission& row = MissionController::CurrentRow();
    const auto& missions = MissionController::Instance->listMissions;
    // The two entries go with mission2name and mission3name; the first line is fixed. With the
    // second mission failed and the third done, the lines read 1, 3, 2, so two stars match the
    // upper two lines.
    const bool swapped = !missions.at(0).isDone && missions.at(1).isDone;
    missionTexts[0]->SetText(row.mission1name);
    missionTexts[1]->SetText(swapped ? row.mission3name : row.mission2name);
    missionTexts[2]->SetText(swapped ? row.mission2name : row.mission3name);

    const int gems = GameController::instance->gemAdd;
    bouderCoin.caption->SetText(BankedCoins());
    bouderDiamond.caption->SetText(DataUtils::FormatAmount(gems));
    bouderDiamond.root->SetActive(gems > 0);

    winPanel->SetActive(true);
    GameController::instance->uiDisplay->SetActive(false);
    // A count of 2 plays Win2Star; 0 plays nothing.
    if (countStar > 0) animGamOver->Play(fmt::format("Win{}Star", countStar));
}

void UIPanel::DisplayRewardEquipPanel() {
    if (GameController::instance->first && bouderRewardEquip[0].root->IsActiveSelf()) rewardItemEquip->SetActive(true);
}

void UIPanel::BtnBackToWorld() {
    if (leaving_) return;
    OutPlay(kMenuScene, false);
    Ads& ads = *Ads::Instance;
    ads.showHeroPanel = Random::Int(0, 1) == 0;
    // One of the two panels is asked for, never both.
    ads.showGearPanel = !ads.showHeroPanel;
}

void UIPanel::BtnBackToWorldWin() {
    if (!leaving_) OutPlay(kMenuScene, true);
}

void UIPanel::BtnNext() {
    if (leaving_) return;
    if (IsLastMap()) return OutPlay(kMenuScene, true);
    ++DataParam::indexMap;
    MissionController::Instance->AddMission();
    OutPlay(kPlayScene, false);
}

void UIPanel::OutPlay(int nextscene, bool showstarterpack) {
    // Nothing sets it back, so the first way out wins; a video that ends later finds IsOfferShown
    // false and revives nobody.
    leaving_ = true;
    GameController::instance->StopAll();
    PlaySound(soundGame::soundbtnclick);
    PlayerController::instance->EndEvent();
    GoToScene(nextscene);
    // IsLastMap reads the index as it is now. BtnNext has already raised it when going on to the
    // next map, but then passes false.
    if (showstarterpack && IsLastMap()) DataParam::showstarterpack = true;
}

}  // namespace zentrix

#pragma once

#include <array>
#include <string>

#include "battle/hud/health_bar_boss.h"
#include "data/item_data.h"
#include "engine/core/signal.h"
#include "widgets/widgets.h"

namespace zentrix {

class Animator;
class Slider;

// One reward of a won level.
struct RewardView {
    std::string id;  // Of an item or a hero.
    eLevel rarity = eLevel::Normal;
    int count = 0;
    bool isPiece = false;
    bool canEquip = false;
};

// The battle's screen. Most of its parts are written by whoever owns their values; the layouts fill the fields.
class UIPanel : public Component {
public:
    static constexpr int pricesGemRevive = 20;
    static constexpr int kRewardCells = 2;

    // --- ui_panel.cpp: the display during play ---

    void Begin();
    void CalculateMiniMap();
    void FillGrenade(float current, float max);
    void FillSkill(float current, float max);
    void DisplayBtnHealth(bool disable, int total);
    bool CheckWarning() const { return warning->IsActiveSelf(); }
    void BtnBack();
    void HackGun(int index);

    Image* iconChar = nullptr;
    std::array<Image*, 3> heartImgs{};
    Text* bulletText = nullptr;
    Text* levelText = nullptr;
    Text* timeText = nullptr;
    Slider* slideMiniMap = nullptr;
    Image* heroInMiniMap = nullptr;
    Image* haveBossInMiniMap = nullptr;

    SceneObject* comboDisplay = nullptr;
    Text* comboText = nullptr;
    Text* comboNumberText = nullptr;
    SceneObject* leftwarning = nullptr;
    SceneObject* rightwarning = nullptr;
    SceneObject* warning = nullptr;
    HealthBarBoss* healthBarBoss = nullptr;
    SceneObject* loadingPanel = nullptr;
    // These two play once and hide themselves.
    SceneObject* takeDamgePanel = nullptr;
    SceneObject* lowHealth = nullptr;

    // The shade over a button and the ring round it, both as full as the wait that is left.
    Image *grenadeFillAmout = nullptr, *fillbouderGrenade = nullptr;
    Image *skillFillAmount = nullptr, *fillbouderSKill = nullptr;
    Image* iconSkill = nullptr;
    SceneObject* effectBtnSkill = nullptr;
    SceneObject* lockSkillObj = nullptr;
    Button* btnHealth = nullptr;
    Text* numberHealthPack = nullptr;

    // --- ui_panel_results.cpp: one result panel at a time, and the ways out of the battle ---

    void DisplayDefeat();
    void DisplayDefeatNPCDIE();
    void BtnReviveByGem();
    void BtnRevive();

    void DisplayReward(int cell, const RewardView& reward);
    void DisplayFinish(int countStar);
    void DisplayRewardEquipPanel();

    void BtnBackToWorld();
    void BtnBackToWorldWin();
    void BtnNext();

    SceneObject* defeatPanel = nullptr;
    SceneObject* reviveOffer = nullptr;
    SceneObject* finalDefeat = nullptr;  // Shown in the offer's place.
    Button* btnReviveByGem = nullptr;
    Button* btnReviveByAds = nullptr;
    Text* myGemText = nullptr;
    Text* pricegemText = nullptr;
    Text* keptCoinsText = nullptr;

    SceneObject* winPanel = nullptr;
    Animator* animGamOver = nullptr;
    std::array<Text*, 3> missionTexts{};
    std::array<ItemFrame, kRewardCells> bouders;
    ItemFrame bouderCoin, bouderDiamond;
    SceneObject* rewardItemEquip = nullptr;
    std::array<ItemFrame, kRewardCells> bouderRewardEquip;
    Text* nameRewardItemEquipText = nullptr;

private:
    void ShowDefeat(bool withOffer);
    bool IsOfferShown() const { return !leaving_ && reviveOffer->IsActiveInScene(); }
    void Reward(int healthBonus);
    void OutPlay(int nextscene, bool showstarterpack);

    bool leaving_ = false;
};

}  // namespace zentrix

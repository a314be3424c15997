#pragma once

#include <array>

#include "data/item_data.h"
#include "widgets/widgets.h"

namespace zentrix {

class DailyGift;
class PanelHeroes;
class PopupItemInfomation;
class PopupManager;
class ShopManager;
class StageManager;

// The hub of the menu: the counters, the avatar, the chapters, and the way to the full screens and the pop-ups.
class MainMenuController : public Component {
public:
    static inline Handle<MainMenuController> Instance;

    struct ChapterCard {
        Button* button = nullptr;
        Image* frame = nullptr;
        Image* pin = nullptr;
        Text* hint = nullptr;
        SceneObject* lock = nullptr;
    };
    static constexpr std::array kChapterNames{"阶段一：古代森林", "阶段二：秘密实验室", "阶段三：沙漠城市", "敬请期待"};

    // The main screen.
    SceneObject* gPanelUIButton = nullptr;
    Text* txtPlayerName = nullptr;
    Image* imgChar = nullptr;
    Stars heroStars;
    Text* txtGems = nullptr;
    Text* txtCoins = nullptr;
    std::array<ChapterCard, kChapterNames.size()> buttonStages;
    SceneObject* gStageEffect = nullptr;
    SceneObject* removeAdsBtn = nullptr;
    SceneObject* startPackBtn = nullptr;
    SceneObject* dailyGiftBtn = nullptr;

    // What it opens.
    StageManager* gPanelStage = nullptr;
    PanelHeroes* gPanelHeroes = nullptr;
    SceneObject* equipmentManager = nullptr;
    SceneObject* bookPanel = nullptr;
    ShopManager* shopManager = nullptr;
    DailyGift* dailyGift = nullptr;
    PopupItemInfomation* pItemInfo = nullptr;
    PopupManager* popManager = nullptr;

    // The confirm box.
    SceneObject* gConfirmPanel = nullptr;
    Text* txtConfirmTitle = nullptr;
    ItemFrame bouderConfirm;
    Text* nameRewardText = nullptr;

    int stageSelected = 0;  // From 1.

    static void SoundClickButton();

    void UpdateCoinAndGem() const;
    void OnChangeCharAvarta(int index) const;
    void HideAllPanel() const;
    void BackToMain(SceneObject& panel) const;
    void BackToMainFromHero(SceneObject& panel) const;

    // The one notice of all menu screens. With `addBtn` it has a second button, which closes it and runs the action.
    void ShowMapNotify(std::string mess, bool addBtn = false, std::string_view addText = {},
                       Callback<> addAction = {}) const;
    void ShowCraftItem(const ItemData& item, std::string_view title) const;
    void HideConfirmPanel() const { gConfirmPanel->SetActive(false); }
    void ShowStarterPack() const;
    void HideStarterPack() const { startPackBtn->SetActive(false); }
    void ShowHeroTab() const;
    void ShowEquipment() const;
    void ShowShop(int tab) const;
    void AddMoreCoin() const { ShowShop(0); }
    void AddMoreDiamond() const { ShowShop(0); }
    static void ShowSetting();
    void OpenBookPanel() const;
    static void BtnOpenAchievementAndDailyQuest();

    void WatchAds() const;
    static void BuyRemoveAds();
    void ChangeRemoveAds() const;

    // chapter_choice.cpp; chapters count from 1.
    void ChooseStage(int stage);
    void UpdateStageImage() const;

    void OnCreate() override;
    void OnSwitchedOn() override;
    void OnFirstActivation() override;
    void OnFrame(float deltaTime) override;
    void OnSwitchedOff() override { stageSelected = 0; }

private:
    void InitButtonStage();
    void ActiveStage(std::string_view name) const;
    void OpenStage(int stage);
    void RefuseStage(int stage);
    void InitStageEffect(int card) const;
    void TellOfSave() const;
};

// How a screen refuses or confirms something.
inline void ShowNotice(std::string text) {
    MainMenuController::Instance->ShowMapNotify(std::move(text));
}

}  // namespace zentrix

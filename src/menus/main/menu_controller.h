/*
 * Declares the controller that other menu code reaches through its static handle to open side
 * panels and refresh red dots. It holds plain pointers that the layout code fills in, and its
 * methods use them unchecked, so they must be set before the first activation.
 */
#pragma once

#include "widgets/widgets.h"

namespace zentrix {

class AchievmentAndDailyQuestPanel;
class AudioSource;
class FreeRewardVideoPanel;
class GiftDailyPanel;
class PanelAnimReward;

// Starts the menu, and keeps the meta game's panels and the red dots of their buttons.
class MenuController : public Component {
public:
    static inline Handle<MenuController> instance;

    AudioSource* auBG = nullptr;
    PanelAnimReward* panelAnimReward = nullptr;
    FreeRewardVideoPanel* freeRewardVideoPanel = nullptr;
    AchievmentAndDailyQuestPanel* achievementAndDailyQuestPanel = nullptr;
    SceneObject* PrimeAccountPanel = nullptr;
    SceneObject* blackMarketpanel = nullptr;
    GiftDailyPanel* giftDailyPanel = nullptr;

    // Lit when either of the next two dots is, so it has to be updated after them.
    SceneObject* warningEvent = nullptr;
    SceneObject* warningDailyQuest = nullptr;
    SceneObject* warningAchievment = nullptr;
    SceneObject* warningPrimeAccount = nullptr;
    SceneObject* warningvideoreward = nullptr;
    SceneObject* warningGiftDaily = nullptr;
    Text* primeText = nullptr;

    void DisplayWarning() const;
    bool CheckWarningDisplay() const;
    void CheckWarningGiftDaily() const;
    void CheckDisplayWarningPrimeAccount() const;

    void BtnOpenGiftDaily(bool open) const;
    void BtnDisplayPrimeAccount(bool open) const;
    void BtnDisplayBlackMarket(bool open) const;
    void BtnDisplayFreeRewardVideoPanel(bool open) const;
    // Closes panels through their own closing steps, which may play a sound or save.
    void CloseAll() const;

    void OnCreate() override;
    void OnFirstActivation() override;
    void OnFrame(float deltaTime) override;
};

}  // namespace zentrix

#pragma once

#include "widgets/widgets.h"

namespace zentrix {

// The settings panel of the menu and of the battle, and the game's pause: time stands still while it shows.
// The first one made lives until the game quits.
class PopupSetting : public Component {
public:
    static inline Handle<PopupSetting> Instance;

    SceneObject* gPanelSetting = nullptr;
    SceneObject* gExitBatle = nullptr;
    Toggle* tgSound = nullptr;
    Toggle* tgMusic = nullptr;
    Text* txtTitle = nullptr;
    Text* txtRateNote = nullptr;

    static PopupSetting& Build();

    void ShowPanelSetting();
    void HideSetting() { Back(*gPanelSetting); }
    static void Back(SceneObject& panel) { panel.SetActive(false); }
    void ChangeSound(bool on);
    void ChangeMusic(bool on);
    void RateUs();
    void ExitBattle();

    void OnCreate() override;
    void OnFrame(float deltaTime) override;

private:
    void CheckSoundAndMusic();
    void ChangeSetting(void (*store)(bool), bool on);
};

}  // namespace zentrix

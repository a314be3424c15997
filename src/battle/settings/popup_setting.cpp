#include "battle/settings/popup_setting.h"

#include "battle/scene_flow.h"
#include "battle/sound/sound_controller.h"
#include "data/data_controller.h"
#include "data/data_utils.h"
#include "engine/core/time.h"
#include "engine/platform/host.h"
#include "engine/platform/input.h"

namespace zentrix {

void PopupSetting::OnCreate() {
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
    DataController::saved.Connect(*this, [this] {
        if (SceneManager::ActiveIndex() == kPlayScene) ShowPanelSetting();
    });
}

void PopupSetting::OnFrame(float deltaTime) {
    // Not in the frame in which the same key has paused the battle.
    if (deltaTime == 0 && Input::Pressed(Key::Escape)) HideSetting();
    Time::SetScale(gPanelSetting->IsActiveSelf() ? 0 : 1);
}

void PopupSetting::ShowPanelSetting() {
    CheckSoundAndMusic();
    const bool inMenu = SceneManager::ActiveIndex() == kMenuScene;
    gExitBatle->SetActive(!inMenu);
    txtTitle->SetText(inMenu ? "设置" : "暂停");
    txtRateNote->SetActive(false);
    gPanelSetting->SetActive(true);
}

void PopupSetting::CheckSoundAndMusic() {
    tgSound->SetValue(DataUtils::IsSoundOn());
    tgMusic->SetValue(DataUtils::IsMusicOn());
}

void PopupSetting::ChangeSound(bool on) {
    ChangeSetting(DataUtils::ChangeSound, on);
}

void PopupSetting::ChangeMusic(bool on) {
    ChangeSetting(DataUtils::ChangeMusic, on);
}

void PopupSetting::ChangeSetting(void (*store)(bool), bool on) {
    // While the panel is hidden the switches only follow the store.
    if (!gPanelSetting->IsActiveSelf()) return;
    store(on);
    if (SoundController::instance) SoundController::instance->DisplaySetting();
}

void PopupSetting::RateUs() {
    Host::OpenUrl(DataUtils::LINK_RATE_US);
    // The system does not tell whether anything took the address, and on most desktops nothing does.
    txtRateNote->SetActive(true);
}

void PopupSetting::ExitBattle() {
    HideSetting();
    if (SceneManager::ActiveIndex() != kLoadingScene) GoToScene(kMenuScene);
}

}  // namespace zentrix

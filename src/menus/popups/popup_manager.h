#pragma once

#include "widgets/widgets.h"

namespace zentrix {

class PopupStarterPack;

// The notice: a message, and perhaps a second button.
class PopupNotify : public Component {
public:
    Text* txtContent = nullptr;

    void ShowNoti(std::string_view text) const { txtContent->SetText(text); }
};

// The topmost layer of the menu. Fill its fields and switch it on; it shows one content at a time.
class PopupManager : public Component {
public:
    enum class POPUP_TYPE { NONE, STARTER_PACK, NOTIFY, SETTING, MAP_NOTI };

    SceneObject* add = nullptr;  // The notice's second button.
    PopupStarterPack* pStarterPack = nullptr;
    PopupNotify* pNoti = nullptr;
    std::string mess_;
    bool addBtn = false;
    Text* addBtnText = nullptr;
    Callback<> addAction;
    POPUP_TYPE pType = POPUP_TYPE::NONE;

    static PopupManager& Build(SceneObject& parent);

    void ClosePopup();

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

}  // namespace zentrix

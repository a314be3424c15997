#pragma once

#include <string>

#include "engine/core/component.h"

namespace zentrix {

class CanvasGroup;
class Text;

// A short notice above every scene. It grows in, holds and fades out, all in game time.
class ZelboSdkToast : public Component {
public:
    static constexpr float FADE_TIME = 0.15f;
    static constexpr float FADE_HIDE_TIME = 0.5f;

    void Initialize();
    // Replaces the notice that shows, and gives the new one's number.
    int ShowToast(const std::string& content, bool blocksRaycasts, float duration);
    void Hide();
    void OnFrame(float deltaTime) override;

    zentrix::CanvasGroup* CanvasGroup = nullptr;
    SceneObject* RectToast = nullptr;
    Text* TxtContent = nullptr;
    bool IsShow = false;
    float PlayingTime = 0;
    float Duration = 0;
    int ToastInstanceID = 0;
};

// The kit's own view, made on first use.
class SdkToast {
public:
    static ZelboSdkToast& GetInstance();
    static ZelboSdkToast& GetToast() { return GetInstance(); }
    static int Toast(const std::string& text, bool blocksRaycasts, float duration) {
        return GetToast().ShowToast(text, blocksRaycasts, duration);
    }

private:
    static inline Handle<ZelboSdkToast> instance_;
};

// The view in the game's look. The kit's own serves if its template is missing.
class CustomToast {
public:
    static ZelboSdkToast& GetInstance();
    static ZelboSdkToast& GetToast() { return GetInstance(); }
    static int Toast(const std::string& text, bool blocksRaycasts, float duration) {
        return GetToast().ShowToast(text, blocksRaycasts, duration);
    }

private:
    static inline Handle<ZelboSdkToast> instance_;
};

}  // namespace zentrix

/*
 * Makes the toast views on first use and animates the one notice each can show. ShowToast sets the
 * text and restarts the clock, then OnFrame derives scale and opacity from the time played until
 * Hide ends the notice. The custom view falls back to the kit's own, in which case both classes
 * share one toast.
 */
#include "publisher/toast/toast.h"

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace zentrix {
namespace {

constexpr std::string_view kSdkView = "ZelboTavikTool/SDKToast";
constexpr std::string_view kCustomView = "ZelboTavikTool/CustomToast";

ZelboSdkToast* CreateView(std::string_view name) {
    auto& toast = Templates::Instantiate(name, &World::Get().KeptRoot()).Add<ZelboSdkToast>();
    toast.Initialize();
    return &toast;
}

}  // namespace

void ZelboSdkToast::Initialize() {
    CanvasGroup = Object().Get<zentrix::CanvasGroup>();
    RectToast = Object().Find("Toast");
    TxtContent = Object().Find("Toast/Img/TxtContent")->Get<Text>();
    // Comes last, as it needs the CanvasGroup found above.
    Hide();
}

int ZelboSdkToast::ShowToast(const std::string& content, bool blocksRaycasts, float duration) {
    TxtContent->SetText(content);
    IsShow = true;
    Duration = duration;
    PlayingTime = 0;
    CanvasGroup->blocksInput = blocksRaycasts;
    return ++ToastInstanceID;
}

void ZelboSdkToast::Hide() {
    CanvasGroup->color.a = 0;
    CanvasGroup->blocksInput = false;
    IsShow = false;
}

void ZelboSdkToast::OnFrame(float deltaTime) {
    if (!IsShow) return;
    PlayingTime += deltaTime;
    const float grown = Clamp01(PlayingTime / FADE_TIME);
    // Negative until the hold is over, which the clamp below turns into 0. With Duration 1 the
    // notice is full size at 0.15 s, starts to fade at 1.15 s, is half clear at 1.4 s and is
    // hidden just after 1.65 s.
    const float faded = (PlayingTime - FADE_TIME - Duration) / FADE_HIDE_TIME;
    RectToast->localScale = {grown, grown};
    CanvasGroup->color.a = grown - Clamp01(faded);
    if (faded > 1) Hide();
}

ZelboSdkToast& SdkToast::GetInstance() {
    if (!instance_) instance_ = CreateView(kSdkView);
    return *instance_;
}

ZelboSdkToast& CustomToast::GetInstance() {
    if (instance_) return *instance_;
    if (Templates::Exists(kCustomView)) {
        instance_ = CreateView(kCustomView);
    } else {
        // Kept in instance_, so later calls return above and don't repeat the notice.
        instance_ = &SdkToast::GetInstance();
        instance_->ShowToast("please import toast.package", false, 1);
    }
    return *instance_;
}

}  // namespace zentrix

#pragma once

#include <string>

#include "engine/core/signal.h"
#include "publisher/kit/kit_types.h"
#include "publisher/kit/kit_value.h"

namespace zentrix {

struct SimpleWXGameClubBtn {
    void Show() {}
    void Hide() {}
    void Destroy() {}
    void SetShareStyle() {}
};

// The part of the facade that only the mini-game and iOS channels serve. On Android each call has a fixed answer.
class MiniGameServices {
public:
    using Text = const std::string&;

    void ShowCustomAd(int /*type*/, float /*x*/, float /*y*/) {}
    void HideCustomAd(int /*type*/) {}
    void ShowCustomAdPos(Text /*name*/, float /*pivotX*/, float /*pivotY*/, float /*x*/, float /*y*/) {}
    // Throws for a pivot that is none of the nine.
    void ShowCustomAdPos(Text name, PivotType pivot, float x, float y);
    void HideCustomAdPos(Text /*name*/) {}

    bool CanRecord() const { return false; }
    bool StartRecord() { return false; }
    bool StopRecord() { return true; }
    float GetRecordDuration() const { return 0; }
    bool CanShareRecord() const { return false; }
    void ShareRecord() {}
    void ClearRecord() {}
    void ShareApp(const Callback<>& /*success*/ = {}, const Callback<>& /*fail*/ = {}) {}
    void SetShareStyle() {}
    static inline Signal<> OnRecordCompleteEvent;

    void Build() {}
    void OpenReview() {}
    void UmaTrackEvent(Text /*eventName*/, const KVItems& /*items*/ = {}) {}
    void MPush_ReqItems() {}
    void MPush_ClickItem() {}
    void QorpApi_User() {}
    void RequestRemoteConfig(const Callback<std::string>& complete, int /*timeOut*/) { complete(""); }

    bool HasCustomerService() const { return false; }
    void OpenCustomerService(const Callback<>& /*success*/, const Callback<>& fail) { fail(); }
    bool IsSupportShortcut() const { return false; }
    void CreateShortcut(const Callback<>& success, const Callback<>& fail);
    SimpleWXGameClubBtn CreateWXGameClubButton(float /*left*/, float /*top*/, float /*width*/, float /*height*/,
                                               Text /*imageUrl*/) {
        return {};
    }
    void PlayMiniGameBgm(Text url);
    void StopMiniGameBgm();
};

}  // namespace zentrix

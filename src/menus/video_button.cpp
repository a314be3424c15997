/*
 * Keeps a button's tint in step with whether a reward video can be shown.
 */
#include "menus/video_button.h"

#include "publisher/ads/ads.h"

namespace zentrix {

void NeedsVideo::OnFrame(float) {
    // Only the tint changes. Taps still arrive, and Ads::ShowRewardVideo checks again.
    Object().Get<Button>()->tint = Ads::Instance->IsReadyRewardVideo() ? palette::kWhite : Button::kGreyed;
}

Button& AddVideoButton(SceneObject& parent, std::string name, Box box, std::string_view label) {
    Button& button = AddButton(parent, std::move(name), box, label, Hue::violet, "video");
    button.Object().Add<NeedsVideo>();
    return button;
}

}  // namespace zentrix

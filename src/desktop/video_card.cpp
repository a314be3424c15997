/*
 * Stands in for a rewarded video with a modal card that counts down in real time. Waiting it out
 * and pressing its close button both lead to one ending, which frees the input, destroys the card
 * and then reports the outcome.
 */
#include "desktop/video_card.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "widgets/widgets.h"

namespace zentrix {
namespace {

constexpr float kSeconds = 3;
constexpr int kAboveEverything = 300;

class VideoCard : public Component {
public:
    explicit VideoCard(void (*ended)(bool)) : ended_(ended) {}

    void OnCreate() override {
        Input::Get().SetCovered(true);
        const Modal card = AddModal(Object(), "Card", "激励视频", {560, 400});
        AddIcon(card.body, "Icon", {0, 62, 130, 130}, "video");
        AddLabel(card.body, "Note", {0, -36, 480, 40}, "倒计时结束即可获得奖励", 28);
        card.close.Object().name = "CloseVideo";
        card.close.onClick.Connect(*this, [this] { End(false); });
        card.root.SetActive(true);
        StartTask(CountDown(AddBar(card.body, "Countdown", {0, -110, 440, 40}, Hue::violet)));
    }

private:
    Task CountDown(Bar bar) {
        const auto show = [bar](float progress) {
            bar.fill->fillAmount = progress;
            // Rounding up keeps a started second on show: halfway, 1.5 seconds are left and the
            // label says 2.
            bar.label->SetText(fmt::format("{} 秒", std::ceil(kSeconds * (1 - progress))));
        };
        co_await Tween(kSeconds, Ease::linear, show, TimeBase::real);
        End(true);
    }

    void End(bool watched) {
        Input::Get().SetCovered(false);
        Object().Destroy();
        // Reported last, so that whatever the callback starts finds the input uncovered again.
        ended_(watched);
    }

    void (*ended_)(bool);
};

}  // namespace

void ShowVideoCard(void (*ended)(bool watched)) {
    // Two cards would answer twice, and pay the last request twice.
    if (!World::FindAll<VideoCard>().empty()) return;
    SceneObject& canvas = AddCanvas("VideoCard", kAboveEverything);
    // A scene change would otherwise take the card away and leave the request unanswered.
    canvas.KeepAcrossScenes();
    canvas.Add<VideoCard>(ended);
}

}  // namespace zentrix

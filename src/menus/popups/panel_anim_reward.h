#pragma once

#include "engine/ui/particle_view.h"
#include "widgets/widgets.h"

namespace zentrix {

// A second of suspense before a reward shows: its picture rattles and bursts. It blocks the menu, and hides itself
// when its particles are gone.
class PanelAnimReward : public Component {
public:
    ParticleView* particle = nullptr;
    SceneObject* objAfterEnd = nullptr;
    Image* iconImg = nullptr;

    static PanelAnimReward& Build(SceneObject& parent);

    void ActiveMe(Callback<> complete, std::string_view sprite);
    void ActiveMe(SceneObject& object, std::string_view sprite);
    void EventAnim() const { particle->Play(); }

private:
    Task Animate();
    Task Complete(Callback<> complete);

    CanvasGroup* fade_ = nullptr;
    Image* flash_ = nullptr;
};

// Acts when its object's particles are gone: hides the reward panel, or else shows what is to follow it.
class CallbackParticleController : public Component {
public:
    bool disablePanelAnim = false;
    PanelAnimReward* panelAnimReward = nullptr;

    void OnFirstActivation() override;
};

}  // namespace zentrix

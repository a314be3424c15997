#pragma once

#include "engine/core/component.h"

namespace zentrix {

class AudioSource;
class LineRenderer;

// The beam of W7, with its glow at both ends, its hum and its hit box. It shows while its object is on.
class Laser : public Component {
public:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    void Show(Vec2 start, Vec2 end);
    // Hits everything along the beam anew.
    void Pulse();
    void Hide();

private:
    void addColliderToLine(float lineLength);
    void PlaySoundW7(bool play);

    LineRenderer* laserRender_ = nullptr;
    Collider* boxLaser_ = nullptr;
    SceneObject* effectendW7_ = nullptr;
    AudioSource* auW7_ = nullptr;
};

}  // namespace zentrix

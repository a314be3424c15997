#pragma once

#include "engine/core/component.h"

namespace zentrix {

// The look of a beam along its object's down axis: stretches `shaft`, which is one unit long, to the floor, and keeps
// `impact` there.
class LaserBeam : public Component {
public:
    void ReadFields(Fields& fields) override;
    void OnAfterFrame(float deltaTime) override;

private:
    SceneObject* shaft_ = nullptr;
    SceneObject* impact_ = nullptr;
};

}  // namespace zentrix

#pragma once

#include "widgets/widgets.h"

namespace zentrix {

// Greys its object's button while no video is ready.
class NeedsVideo : public Component {
public:
    void OnFrame(float deltaTime) override;
};

Button& AddVideoButton(SceneObject& parent, std::string name, Box box, std::string_view label);

}  // namespace zentrix

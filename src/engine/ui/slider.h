#pragma once

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace zentrix {

// Shows a value from 0 to 1 along its rectangle's width. Both parts are optional.
class Slider : public UiElement {
public:
    Image* fill = nullptr;
    SceneObject* handle = nullptr;  // A child.

    float Value() const { return value_; }
    void SetValue(float value) { value_ = Clamp01(value); }

    void Arrange() override {
        if (fill) fill->fillAmount = value_;
        if (handle) handle->localPosition.x = (value_ - 0.5f) * Size().x;
    }

private:
    float value_ = 0;
};

}  // namespace zentrix

#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace zentrix {

class Animator;
class WorldText;

// A damage number that floats away along one of eight paths.
class NumberDamageTextController : public Component {
public:
    WorldText* tmp = nullptr;

    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    void Display(std::string_view text, bool crit);
    void SetAnim();
    void DisableMe() { SetActive(false); }

private:
    Animator* anim_ = nullptr;
    Color color_{1, 0.8352941f, 0.1490196f, 1};
};

}  // namespace zentrix

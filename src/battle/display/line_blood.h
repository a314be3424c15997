#pragma once

#include <array>

#include "engine/core/component.h"

namespace zentrix {

class SpriteRenderer;

// The small health bar over a fighter. It fades after a hit, while the lost health drains away behind the fill.
class LineBlood : public Component {
public:
    void ReadFields(Fields& fields) override;
    void OnAfterFrame(float deltaTime) override;

    void Reset();
    void Show(float hpCurrent, float HP, bool isAutoHide = true);
    void Hide() { SetActive(false); }

private:
    void SetAlpha(float bar, float trail);

    std::array<SpriteRenderer*, 2> lineSprite_{};  // frame and fill
    SpriteRenderer* lineFx_ = nullptr;
    float countdown_ = 0;
    bool isAutoHide_ = false;
};

}  // namespace zentrix

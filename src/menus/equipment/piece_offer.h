#pragma once

#include <array>

#include "menus/items/item_views.h"

namespace zentrix {

// Offers more pieces of one item: three or five for gems, or one for a video.
class PieceOffer : public Component {
public:
    static PieceOffer& Build(SceneObject& parent);

    void Show(const ItemData& item);
    void GetItemByDiamond(int count);
    void GetFreeItem();

private:
    static constexpr std::array kCounts{3, 5, 1};  // the last is the video's

    void ShowParts() const;

    ItemData item_;
    std::array<ItemFrame, kCounts.size()> frames_;
    std::array<Button*, kCounts.size()> buttons_{};
    Bar parts_;
};

}  // namespace zentrix

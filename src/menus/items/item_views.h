#pragma once

#include <array>
#include <string_view>

#include "data/item_data.h"
#include "menus/items/item_stats.h"
#include "widgets/widgets.h"

// The ways in which the menus show an item.
namespace zentrix {

Color GetColorByItem(eLevel rarity);
// The icon of `id` in the frame of `rarity`, marked as pieces.
void ShowPieces(const ItemFrame& frame, std::string_view id, eLevel rarity, std::string_view caption = {});
void ShowItem(const ItemFrame& frame, const ItemData& item, std::string_view caption = {});

// A list of stat lines, in rows from the top of its box down.
class ShowItemInfo {
public:
    ShowItemInfo() = default;
    ShowItemInfo(SceneObject& parent, Box box, int columns = 1);

    // Gives the number of lines.
    int ShowInfo(const ItemData& item, StatStyle style) const;

private:
    std::array<StatRow, kMostStatLines> rows_{};
};

// All about one item: picture, name, rarity, stars, pieces and stats.
class ItemCard {
public:
    static constexpr float kHeight = 470;

    ItemCard() = default;
    ItemCard(SceneObject& parent, std::string name, Vec2 at, float width);

    SceneObject& Root() const { return *root_; }
    void Show(const ItemData& item, StatStyle style) const;
    const Bar& Parts() const { return parts_; }
    // Makes the picture jump, as after an upgrade.
    void Celebrate() const;

private:
    void FillStars(int star) const { stars_.Set(star + 1); }

    SceneObject* root_ = nullptr;
    ItemFrame frame_;
    Text* name_ = nullptr;
    Image* badge_ = nullptr;
    Text* rarity_ = nullptr;
    Stars stars_;
    Text* partLabel_ = nullptr;
    Bar parts_;
    ShowItemInfo stats_;
    Image* note_ = nullptr;
    Text* description_ = nullptr;
};

}  // namespace zentrix

/*
 * Draws items for the menus, from a framed icon up to a full card. The constructors build the
 * widgets once, and the Show methods refill them for whichever item comes next, so each must also
 * undo what the previous item left visible. Positions are centres with y pointing up. The card
 * reserves room for six stat lines and gives what an item leaves unused to its description.
 */
#include "menus/items/item_views.h"

#include "data/data_utils.h"
#include "publisher/ads/ads.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

constexpr float kStatPitch = 48;
// The lower edge of the stat area, measured from the card's centre. Six lines of 48 reach from
// -232 up to 56, just under the bar of pieces, whose lower edge is at 66.
constexpr float kStatsBottom = -232;

// A save may hold the rocket gun under a misspelt name.
std::string ShownName(std::string name) {
    constexpr std::string_view kMisspelt = "Laucher";
    const auto at = name.find(kMisspelt);
    // Both words must occur: "Rocket Laucher" becomes "Rocket Gun", while other names pass
    // unchanged.
    if (at != name.npos && name.find("Rocket") != name.npos) name.replace(at, kMisspelt.size(), "Gun");
    return name;
}

}  // namespace

Color GetColorByItem(eLevel rarity) {
    // The colour string must parse, as there is no fallback.
    return Color::Parse(DataUtils::GetColorByItem(rarity)).value();
}

void ShowPieces(const ItemFrame& frame, std::string_view id, eLevel rarity, std::string_view caption) {
    frame.Show(DataUtils::GetSpriteByType(rarity), DataUtils::GetSpriteByName(id), true, caption);
}

void ShowItem(const ItemFrame& frame, const ItemData& item, std::string_view caption) {
    ShowPieces(frame, item.id, item.Rarity(), caption);
    // Must follow ShowPieces, which always turns the piece mark on.
    frame.piece->SetActive(!item.isUnlock);
}

// `columns` should divide six, or the last row falls below the box.
ShowItemInfo::ShowItemInfo(SceneObject& parent, Box box, int columns) {
    const Vec2 gap{8, 4};
    // Adding one gap before dividing makes the cells fill the width exactly: 392 in two columns
    // gives a pitch of 200 and cells of 192, and 192 + 8 + 192 is 392.
    const Vec2 pitch{(box.w + gap.x) / columns, box.h * columns / kMostStatLines};
    const Vec2 first{box.x - (columns - 1) * pitch.x / 2, box.y + (box.h - pitch.y) / 2};
    for (int i = 0; i < kMostStatLines; ++i) {
        const int column = i % columns, row = i / columns;
        const Vec2 at = first + Vec2{column * pitch.x, -row * pitch.y};
        rows_[i] = AddStatRow(parent, {at.x, at.y, pitch.x - gap.x, pitch.y - gap.y});
    }
}

// Rows beyond the item's lines are switched off, so nothing remains from an item with more stats.
// Call it only on an object built with a parent; a default one holds null rows.
int ShowItemInfo::ShowInfo(const ItemData& item, StatStyle style) const {
    const auto lines = StatLinesOf(item, style);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].root->SetActive(i < lines.size());
        if (i >= lines.size()) continue;
        rows_[i].icon->SetSprite(KitSprite(lines[i].icon));
        rows_[i].name->SetText(lines[i].name);
        rows_[i].value->SetText(lines[i].value);
    }
    return static_cast<int>(lines.size());
}

ItemCard::ItemCard(SceneObject& parent, std::string name, Vec2 at, float width)
    : root_(&AddNode(parent, std::move(name), {at.x, at.y, width, kHeight})) {
    const float left = -width / 2;
    // The column to the right of the picture. At width 390 the frame spans -195 to -71 and this
    // column -63 to 195.
    const Box beside{66, 0, width - 132, 0};
    frame_ = AddItemFrame(*root_, "Frame", {left + 62, 170, 124, 124});
    frame_.root->Add<PopIn>();
    name_ = &AddLabel(*root_, "Name", {beside.x, 210, beside.w, 38}, "", 29);
    badge_ = &AddImage(*root_, "Rarity", {beside.x, 170, 96, 30}, "rounded");
    rarity_ = &AddLabel(badge_->Object(), "Label", {0, 1, 84, 28}, "", 21);
    stars_ = AddStars(*root_, "Stars", {beside.x, 130, 142, 28}, DataUtils::MAX_STARS);
    // Shares its place with the stars; Show makes only one of the two visible.
    partLabel_ = &AddLabel(*root_, "PartLabel", {beside.x, 130, beside.w, 28}, "装备碎片", 22);
    parts_ = AddBar(*root_, "Parts", {14, 80, width - 28, 28}, Hue::blue);
    AddIcon(*parts_.root, "Piece", {left + 6, 2, 40, 40}, "piece");
    stats_ =
        ShowItemInfo(*root_, {0, kStatsBottom + kMostStatLines * kStatPitch / 2, width, kMostStatLines * kStatPitch});
    note_ = &AddImage(*root_, "Note", {0, 0, width}, "well");
    description_ = &AddText(note_->Object(), "Description", {}, "", 24, palette::kMist, Align::Left);
}

void ItemCard::Show(const ItemData& item, StatStyle style) const {
    const Color color = GetColorByItem(item.Rarity());
    // `quantity` counts the copies beyond the first, so 1 reads "x2". The long long keeps the
    // addition from overflowing.
    ShowItem(frame_, item, item.quantity > 0 ? "x" + std::to_string(item.quantity + 1LL) : "");
    name_->SetText(ShownName(item.itemName));
    name_->color = badge_->color = partLabel_->color = color;
    rarity_->SetText(Ads::GetLevelCNStr(item.level));
    stars_.root->SetActive(item.isUnlock);
    FillStars(item.curStar);
    partLabel_->SetActive(!item.isUnlock);
    parts_.Set(DataUtils::PiecesOf(item.id, item.Rarity()), DataUtils::GetPiceByStar(item, item.isUnlock));

    // The description takes the room that the stat lines leave.
    const int freeLines = kMostStatLines - stats_.ShowInfo(item, style);
    const Vec2 room{note_->Size().x, freeLines * kStatPitch};
    note_->SetActive(freeLines > 0);
    note_->SetSize(room - Vec2{0, 4});
    note_->Object().localPosition.y = kStatsBottom + room.y / 2;
    description_->SetSize(room - Vec2{28, 20});
    description_->SetText(DataUtils::GetItemInfo(item));
}

void ItemCard::Celebrate() const {
    // Restarts the PopIn that the constructor put on the frame, so it must stay there.
    frame_.root->Get<PopIn>()->Restart();
}

}  // namespace zentrix

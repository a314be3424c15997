/*
 * Builds and runs a popup that offers more pieces of a single item. Build lays out one card for
 * each entry of kCounts and wires its button; Show then copies the item and fills in pictures and
 * prices. Paying with gems and watching a video both end in ShowParts, which reads the piece count
 * anew, so the bar follows what was just granted.
 */
#include "menus/equipment/piece_offer.h"

#include <fmt/core.h>

#include "data/data_utils.h"
#include "menus/main/main_menu_controller.h"
#include "menus/video_button.h"
#include "publisher/ads/ads.h"

namespace zentrix {

PieceOffer& PieceOffer::Build(SceneObject& parent) {
    const Modal modal = AddModal(parent, "BuyMore", "获取碎片", {720, 450});
    auto& offer = modal.root.Add<PieceOffer>();
    modal.close.onClick.Connect(offer, [&offer] { offer.SetActive(false); });
    offer.parts_ = AddBar(modal.body, "Parts", {10, 138, 380, 32}, Hue::blue);
    AddIcon(*offer.parts_.root, "Piece", {-194, 2, 46, 46}, "piece");

    SceneObject& cards = AddGrid(modal.body, "Cards", {0, -40}, {200, 280}, {14, 0}).Object();
    for (std::size_t i = 0; i < kCounts.size(); ++i) {
        const int count = kCounts[i];
        // The last entry is the free one: with {3, 5, 1}, i = 2 gets the video button, while 0 and
        // 1 get gem buttons.
        const bool free = i + 1 == kCounts.size();
        SceneObject& card = AddImage(cards, "Card", {0, 0, 200, 280}, "card").Object();
        offer.frames_[i] = AddItemFrame(card, "Frame", {0, 44, 140, 140});
        const Box box{0, -82, 168, 68};
        offer.buttons_[i] = free ? &AddVideoButton(card, "GetFreeItem", box, "免费")
                                 : &AddButton(card, fmt::format("Buy{}", count), box, "", Hue::green, "gem");
        offer.buttons_[i]->onClick.Connect(
            offer, [&offer, count, free] { free ? offer.GetFreeItem() : offer.GetItemByDiamond(count); });
    }
    return offer;
}

void PieceOffer::Show(const ItemData& item) {
    const double price = DataUtils::GetDiamondPrice(item);
    // A price of zero opens nothing, and item_ keeps its former value.
    if (price == 0) return;
    item_ = item;
    for (std::size_t i = 0; i < kCounts.size(); ++i) {
        ShowPieces(frames_[i], item.id, item.Rarity(), fmt::format("x{}", kCounts[i]));
        // At a price of 20 the labels read 60 and 100. The video button is skipped and keeps its
        // text from Build.
        if (i + 1 < kCounts.size()) LabelOf(*buttons_[i]).SetText(fmt::format("{:.15g}", price * kCounts[i]));
    }
    ShowParts();
    SetActive(true);
}

void PieceOffer::ShowParts() const {
    parts_.Set(DataUtils::PiecesOf(item_.id, item_.Rarity()), DataUtils::GetPiceByStar(item_, item_.isUnlock));
}

void PieceOffer::GetItemByDiamond(int count) {
    const int cost = static_cast<int>(DataUtils::GetDiamondPrice(item_) * count);
    // Nothing has been changed when this returns; a balance equal to the cost is enough.
    if (DataUtils::playerInfo.gems < cost) return ShowNotice("没有足够的宝石");
    DataUtils::AddCoinAndGame(0, -cost);
    DataUtils::TakeItem(item_.id, item_.Rarity(), count);
    ShowParts();
}

void PieceOffer::GetFreeItem() {
    // The callback holds its own copy of the item, so a Show for another item while the video runs
    // does not redirect the piece.
    Ads::Instance->ShowRewardVideo({*this, [this, item = item_] {
                                        DataUtils::TakeItem(item.id, item.Rarity(), 1);
                                        ShowParts();
                                    }});
}

}  // namespace zentrix

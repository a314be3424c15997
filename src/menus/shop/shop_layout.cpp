/*
 * Builds the widgets of the shop's screen and hands them to ShopManager, which drives them
 * afterwards. Build sorts kProducts with IsPack into a grid of packs and a grid of gems, and puts
 * two video offers before the packs. Tiles that sell something go through Sell, which attaches the
 * ShopItem that reacts to the tap. The contents panel is built once, with empty texts, and
 * ShowBuyPanel refills it for each product.
 */
#include <fmt/core.h>

#include "menus/main/main_menu_controller.h"
#include "menus/shop/item_pack.h"
#include "menus/shop/shop_item.h"
#include "menus/shop/shop_manager.h"
#include "menus/video_button.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

constexpr Vec2 kTallTile{228, 460};
constexpr Vec2 kWideTile{388, 224};

// The whole tile is the button; its price only looks like one.
Button& AddTile(SceneObject& grid, std::string_view name, Vec2 size, std::string_view card) {
    Button& tile = AddImageButton(grid, std::string(name), {0, 0, size.x, size.y}, card);
    // The tile is already in the grid when the children are counted, so the first gets 0 and the
    // third 0.03 * 2 = 0.06, which staggers them.
    tile.Object().Add<PopIn>(0.03f * static_cast<float>(grid.ChildCount() - 1));
    return tile;
}

Text& AddPrice(Button& tile, Box box, std::string_view price, Hue hue, std::string_view icon = {}) {
    Button& look = AddButton(tile.Object(), "Price", box, price, hue, icon);
    look.SetEnabled(false);
    // The caller needs the label because ShopItem::OnCreate writes the price into it later. Tiles
    // for sale therefore pass an empty price.
    return LabelOf(look);
}

void AddGoods(SceneObject& parent, Vec2 at, std::string_view picture) {
    AddSunburst(parent, {at.x, at.y, 200, 200}, palette::kWhite.WithAlpha(0.6f));
    AddImage(parent, "Picture", {at.x, at.y}, picture);
}

// Returns the list for the tile's contents.
SceneObject& DressTallTile(Button& tile, std::string_view title, std::string_view picture) {
    AddLabel(tile.Object(), "Title", {0, 194, 196, 40}, title, 30);
    AddGoods(tile.Object(), {0, 88}, picture);
    SceneObject& well = AddImage(tile.Object(), "Well", {0, -64, 196, 128}, "well").Object();
    // One column, with cells of kContentRow's size. Three rows take 3 * 34 + 2 * 4 = 110 of the
    // well's 128, while a fourth would need 148.
    return AddGrid(well, "Contents", {0, 1}, {176, 34}, {0, 4}, 1).Object();
}

constexpr Box kContentRow{0, 0, 176, 34};
// Measured from the tile's centre with y upward, this spans -208 to -140, between the well's lower
// edge at -128 and the tile's at -230.
constexpr Box kTallPrice{0, -174, 196, 68};

// A video offer is no product, so it gets no ShopItem and its tap goes to ShopManager::WatchVideo.
// The gem limit shown is the same constant that WatchVideo checks.
void AddVideoTile(ShopManager& shop, SceneObject& grid, bool isCoin) {
    Button& tile = AddTile(grid, isCoin ? "CoinVideo" : "GemVideo", kTallTile, "card_green");
    SceneObject& list = isCoin ? DressTallTile(tile, "免费金币", "menu/shop/coins")
                               : DressTallTile(tile, "免费宝石", "menu/shop/gems_2");
    AddAmount(list, "Amount", kContentRow, isCoin ? "coin" : "gem", std::to_string(isCoin ? kVideoCoins : kVideoGems));
    const std::string limit = isCoin ? "不限次数" : fmt::format("每天{}次", kGemVideosADay);
    AddText(list, "Limit", kContentRow, limit, 22, palette::kMist);
    AddPrice(tile, kTallPrice, "观看", Hue::violet, "video");
    tile.Object().Add<NeedsVideo>();
    tile.onClick.Connect(shop, [&shop, isCoin] { shop.WatchVideo(isCoin); });
}

// The index into kProducts is stored as a PACK_NAME, and ShopItem::Goods casts it back. The fields
// are filled after Add, so ShopItem::OnCreate has to run later than this.
ShopItem& Sell(Button& tile, std::size_t product, DataUtils::ITEM_SHOP_TYPE tab, Text& price) {
    auto& item = tile.Object().Add<ShopItem>();
    item.packName = static_cast<ShopItem::PACK_NAME>(product);
    item.shopType = tab;
    item.txtPrice = &price;
    return item;
}

void AddPackTile(SceneObject& grid, std::size_t product, std::string_view card) {
    const Product& pack = kProducts[product];
    Button& tile = AddTile(grid, pack.id, kTallTile, card);
    SceneObject& list = DressTallTile(tile, pack.title, pack.picture);
    const auto addContent = [&](ItemPack::PACK_TYPE type, std::string_view icon, int amount, const char* unit = "") {
        // An amount of zero gets no row, so a pack without hero pieces lists at most its coins and
        // health packs.
        if (amount == 0) return;
        AddAmount(list, "Amount", kContentRow, icon, DataUtils::FormatAmount(amount) + unit)
            .root->Add<ItemPack>(type, pack.id, amount);
    };
    addContent(ItemPack::PACK_TYPE::COIN, "coin", pack.coins);
    addContent(ItemPack::PACK_TYPE::HPPACK, "health_pack", pack.healthPacks);
    addContent(ItemPack::PACK_TYPE::PLAYER, "piece", pack.heroPieces, " 英雄碎片");
    // The gem icon beside the price belongs to packs only. AddGemTile passes none, and
    // ShowBuyPanel hides the panel's icon for gems in the same way.
    Sell(tile, product, DataUtils::ITEM_SHOP_TYPE::PACKAGE, AddPrice(tile, kTallPrice, "", Hue::green, "gem"));
}

void AddGemTile(SceneObject& grid, std::size_t product) {
    const Product& gems = kProducts[product];
    Button& tile = AddTile(grid, gems.id, kWideTile, "card_blue");
    AddGoods(tile.Object(), {-88, 4}, gems.picture);
    AddAmount(tile.Object(), "Amount", {96, 20, 168, 48}, "gem", DataUtils::FormatAmount(gems.gems));
    ShopItem& item =
        Sell(tile, product, DataUtils::ITEM_SHOP_TYPE::GEM, AddPrice(tile, {96, -52, 160, 68}, "", Hue::green));
    // A second button on the tile: the tile itself buys at once, while this one opens the
    // contents. Its far corner lies at 158 + 32 = 190 and 76 + 32 = 108, just inside the tile's
    // half size of 194 by 112.
    item.btnInfo = &AddNode(tile.Object(), fmt::format("{}Info", gems.id), {158, 76, 64, 64}).Add<Button>();
    AddIcon(item.btnInfo->Object(), "Icon", {0, 0, 48, 48}, "info");
}

}  // namespace

ShopManager& ShopManager::Build(SceneObject& parent, SceneObject& overlay) {
    const Screen screen = AddScreen(parent, "Shop", "商店");
    auto& self = screen.root.Add<ShopManager>();
    screen.back.onClick.Connect(self, [&self] {
        MainMenuController::SoundClickButton();
        self.HideShop();
    });
    AddImage(screen.root, "Shelf", {0, -72, 1248, 544}, "plate");
    self.btnTabs = AddTabs(screen.root, "ShopTab", {0, 228, 720, 68}, {"礼包", "宝石", "幸运宝箱"});
    self.btnTabs.OnChosen(self, [&self](int tab) {
        MainMenuController::SoundClickButton();
        self.ChooseTab(tab);
    });

    // Two video tiles and the three packs that kPackCards has room for take 5 * 228 + 4 * 12 =
    // 1188 of the shelf's 1248.
    SceneObject& packs = AddGrid(screen.root, "Packs", {0, -76}, kTallTile, {12, 0}).Object();
    SceneObject& gemPage = AddNode(screen.root, "GemPage");
    SceneObject& gems = AddGrid(gemPage, "Gems", {0, -60}, kWideTile, {14, 14}, 3).Object();
    AddText(gemPage, "Note", {0, -311, 900, 30}, "本游戏不收取任何费用，点击即可领取宝石", 23, palette::kMist);
    // The order must match both the tab captions and ITEM_SHOP_TYPE, since ChooseTab casts the
    // tab's number to that type and ShowShopItem uses it as an index.
    self.pages = {&packs, &gemPage, &AddNode(screen.root, "LuckChest", {0, -76, 1200, 480})};
    AddVideoTile(self, packs, true);
    AddVideoTile(self, packs, false);
    constexpr std::array kPackCards{"card_blue", "card_violet", "card_gold"};
    for (std::size_t i = 0; i < kProducts.size(); ++i) {
        if (kProducts[i].IsPack()) {
            // The card is picked by the index in kProducts, so packs must hold its first three
            // places. A pack at index 3 would make at() throw.
            AddPackTile(packs, i, kPackCards.at(i));
        } else {
            AddGemTile(gems, i);
        }
    }
    self.BuildBuyPanel(overlay);
    // Some screens open the shop on whichever tab it was left.
    self.ChooseTab(0);
    return self;
}

void ShopManager::BuildBuyPanel(SceneObject& overlay) {
    const Modal modal = AddModal(overlay, "PackContents", "", {640, 440});
    gPanelBuy = &modal.root;
    _txtPackTitle = &modal.title;
    AddSunburst(modal.body, {-146, 36, 300, 300});
    imgPack = &AddImage(modal.body, "Picture", {-146, 40, 250, 200}, "");

    SceneObject& well = AddImage(modal.body, "Well", {144, 40, 272, 224}, "well").Object();
    SceneObject& list = AddGrid(well, "Contents", {}, {240, 52}, {0, 14}, 1).Object();
    const Box row{0, 0, 240, 52};
    rowGems = AddAmount(list, "Gems", row, "gem");
    rowCoins = AddAmount(list, "Coins", row, "coin");
    rowHealthPacks = AddAmount(list, "HealthPacks", row, "health_pack");
    rowHeroPieces = AddAmount(list, "HeroPieces", row, "piece");

    // Both buttons share this box, so only one of them may be active at a time. ShowBuyPanel and
    // ShowBuyCompletePanel switch them in opposite ways.
    const Box action{0, -136, 280, 80};
    // The icon given here is the child that ShowBuyPanel finds by name and switches, so the button
    // can't be built without one.
    btnBuyPack = &AddButton(modal.body, "Buy", action, "", Hue::green, "gem");
    OnClick(*btnBuyPack, *this, &ShopManager::ConfirmBuy);
    btnBuyComplete = &AddButton(modal.body, "Bought", action, "收下");
    // The panel's root becomes a button too, so that a tap beside the panel closes it. Closing in
    // these ways buys nothing; only ConfirmBuy does.
    auto& background = modal.root.Add<Button>();
    background.reacts = false;
    for (Button* button : {&modal.close, btnBuyComplete, &background}) {
        button->onClick.Connect(*this, [this] { gPanelBuy->SetActive(false); });
    }
}

}  // namespace zentrix

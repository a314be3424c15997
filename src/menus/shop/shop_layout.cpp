#include <fmt/core.h>

#include "menus/main/main_menu_controller.h"
#include "menus/shop/game_iap_manager.h"
#include "menus/shop/shop_manager.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

constexpr Vec2 kTallTile{228, 460};
constexpr Vec2 kWideTile{388, 224};

// The whole tile is the button; its price only looks like one.
Button& AddTile(SceneObject& grid, std::string_view name, Vec2 size, std::string_view card) {
    Button& tile = AddImageButton(grid, std::string(name), {0, 0, size.x, size.y}, card);
    tile.Object().Add<PopIn>(0.03f * static_cast<float>(grid.ChildCount() - 1));
    return tile;
}

void AddPrice(Button& tile, Box box, std::string_view price, Hue hue, std::string_view icon = {}) {
    AddButton(tile.Object(), "Price", box, price, hue, icon).SetEnabled(false);
}

void AddGoods(SceneObject& parent, Vec2 at, std::string_view picture) {
    AddSunburst(parent, {at.x, at.y, 220, 220}, palette::kWhite.WithAlpha(0.6f));
    AddImage(parent, "Picture", {at.x, at.y}, picture);
}

// Returns the list for the tile's contents.
SceneObject& DressTallTile(Button& tile, std::string_view title, std::string_view picture) {
    AddLabel(tile.Object(), "Title", {0, 194, 196, 40}, title, 30);
    AddGoods(tile.Object(), {0, 88}, picture);
    SceneObject& well = AddImage(tile.Object(), "Well", {0, -64, 196, 128}, "well").Object();
    return AddGrid(well, "Contents", {0, 1}, {176, 34}, {0, 4}, 1).Object();
}

void AddContent(SceneObject& list, std::string_view icon, int amount) {
    if (amount > 0) AddAmount(list, "Amount", {0, 0, 176, 34}, icon, DataUtils::FormatAmount(amount));
}

constexpr Box kTallPrice{0, -174, 196, 68};

void AddVideoTile(ShopManager& shop, SceneObject& grid, bool isCoin) {
    Button& tile = AddTile(grid, isCoin ? "CoinVideo" : "GemVideo", kTallTile, "card_green");
    SceneObject& list = isCoin ? DressTallTile(tile, "免费金币", "menu/shop/coins")
                               : DressTallTile(tile, "免费宝石", "menu/shop/gems_2");
    AddContent(list, isCoin ? "coin" : "gem", isCoin ? kVideoCoins : kVideoGems);
    const std::string limit = isCoin ? "不限次数" : fmt::format("每天{}次", kGemVideosADay);
    AddText(list, "Limit", {0, 0, 176, 34}, limit, 22, palette::kMist);
    AddPrice(tile, kTallPrice, "观看", Hue::violet, "video");
    tile.onClick.Connect(shop, [&shop, isCoin] { shop.WatchVideo(isCoin); });
}

void AddPackTile(ShopManager& shop, SceneObject& grid, const Product& pack, std::string_view card) {
    Button& tile = AddTile(grid, pack.id, kTallTile, card);
    SceneObject& list = DressTallTile(tile, pack.title, pack.picture);
    AddContent(list, "coin", pack.coins);
    AddContent(list, "health_pack", pack.healthPacks);
    AddContent(list, "menu/icons/heroes", pack.heroPieces);
    AddPrice(tile, kTallPrice, pack.price, Hue::green, "gem");
    tile.onClick.Connect(shop, [&shop, &pack] { shop.ShowBuyPanel(pack); });
}

void AddGemTile(ShopManager& shop, SceneObject& grid, const Product& gems) {
    Button& tile = AddTile(grid, gems.id, kWideTile, "card_blue");
    AddAmount(tile.Object(), "Amount", {92, 28, 176, 50}, "gem", DataUtils::FormatAmount(gems.gems));
    AddGoods(tile.Object(), {-88, 4}, gems.picture);
    AddPrice(tile, {96, -50, 160, 68}, gems.price, Hue::green);
    tile.onClick.Connect(shop, [&gems] { GameIAPManager::Instance->BuyProduct(gems.id); });
    AddImageButton(tile.Object(), fmt::format("{}Info", gems.id), {164, 82, 40, 40}, "info")
        .onClick.Connect(shop, [&shop, &gems] { shop.ShowBuyPanel(gems); });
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

    SceneObject& packs = AddGrid(screen.root, "Packs", {0, -76}, kTallTile, {12, 0}).Object();
    SceneObject& gems = AddGrid(screen.root, "Gems", {0, -76}, kWideTile, {14, 16}, 3).Object();
    self.pages = {&packs, &gems, &AddNode(screen.root, "LuckChest", {0, -76, 1200, 480})};
    AddVideoTile(self, packs, true);
    AddVideoTile(self, packs, false);
    constexpr std::array kPackCards{"card_blue", "card_violet", "card_gold"};
    for (std::size_t i = 0; i < kProducts.size(); ++i) {
        if (kProducts[i].IsPack()) {
            AddPackTile(self, packs, kProducts[i], kPackCards.at(i));
        } else {
            AddGemTile(self, gems, kProducts[i]);
        }
    }
    self.BuildBuyPanel(overlay);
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

    const Box action{0, -136, 280, 80};
    btnBuyPack = &AddButton(modal.body, "Buy", action, "", Hue::green, "gem");
    OnClick(*btnBuyPack, *this, &ShopManager::ConfirmBuy);
    btnBuyComplete = &AddButton(modal.body, "Bought", action, "收下");
    auto& background = modal.root.Add<Button>();
    background.reacts = false;
    for (Button* button : {&modal.close, btnBuyComplete, &background}) {
        button->onClick.Connect(*this, [this] { gPanelBuy->SetActive(false); });
    }
}

}  // namespace zentrix

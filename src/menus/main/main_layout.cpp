/*
 * Builds the widgets of the main menu in code and hands their addresses to the two controllers,
 * which later change texts, sprites and visibility through them. BuildMainScreen puts the island,
 * chapters, profile, side buttons and dock under one root, so that a single switch hides them
 * together, while the counters and the confirm box go under whatever parent the caller gives. The
 * builders have to run before the controllers' start-up methods, since those use the stored
 * pointers without a null check.
 */
#include "menus/main/main_layout.h"

#include "menus/gifts/daily_gift.h"
#include "menus/main/cloud_moving.h"
#include "menus/main/main_menu_controller.h"
#include "menus/main/menu_controller.h"
#include "menus/popups/sparkles.h"
#include "menus/shop/shop_manager.h"
#include "publisher/ads/more_game.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

void AddSeascape(SceneObject& screen) {
    AddImage(screen, "Island", kWholeView, "menu/island/background");
    AddImage(screen, "Boat", {500, -282}, "menu/island/boat")
        .Object()
        .Add<Sway>(Swing{.seconds = 3, .move = {0, 2}, .tilt = 4});

    struct Cloud {
        Vec2 at;
        float scale, speed;
    };
    constexpr float kOutOfSight = 780;
    for (const auto& [at, scale, speed] :
         {Cloud{{-520, 232}, 0.9f, 12}, Cloud{{-170, 258}, 0.55f, 7}, Cloud{{250, 256}, 0.6f, 9},
          Cloud{{600, 170}, 0.7f, 10}, Cloud{{-570, -262}, 0.8f, 14}, Cloud{{400, -228}, 0.6f, 11}}) {
        SceneObject& cloud = AddImage(screen, "Cloud", {at.x, at.y}, "menu/island/cloud").Object();
        cloud.localScale = {scale, scale};
        // The end point keeps the cloud's own height, so it drifts level and to the right. The
        // first cloud covers 1300 units, from -520 to 780, at 12 a second, and so takes about 108
        // seconds before it starts over.
        cloud.Add<CloudMoving>(Vec2{kOutOfSight, at.y}, speed);
    }
}

// Fills main.buttonStages, one entry for each pin. The index ties together the pin, the picture,
// the chapter name and the click handler that InitButtonStage connects later, so a new chapter
// needs an entry in kPictures, kPins and kChapterNames alike.
void AddChapters(SceneObject& screen, MainMenuController& main) {
    constexpr std::array kPictures{"forest", "laboratory", "desert", "soon"};
    constexpr std::array<Vec2, 4> kPins{{{-378, -160}, {-126, -162}, {126, -164}, {378, -148}}};
    SceneObject& pins = AddNode(screen, "Pins");
    for (int i = 0; i < std::ssize(kPins); ++i) {
        MainMenuController::ChapterCard& card = main.buttonStages[i];
        // Pins start out locked, and frames and hints start without content; UpdateStageImage
        // gives them their real look.
        card.pin = &AddImage(pins, "Pin", {kPins[i].x, kPins[i].y}, "menu/island/pin_locked");
        // A card takes its x from its pin, so moving a pin sideways moves the card with it.
        card.button = &AddImageButton(screen, "Chapter" + std::to_string(i + 1), {kPins[i].x, 84, 242, 326}, "");

        SceneObject& object = card.button->Object();
        object.Add<PopIn>(0.04f * static_cast<float>(i));
        card.frame = object.Get<Image>();
        AddImage(object, "Picture", {0, 48, 206, 200}, std::string("menu/island/picture_") + kPictures[i]);
        AddLabel(object, "Name", {0, -67, 216, 32}, MainMenuController::kChapterNames[i], 25);
        card.hint = &AddText(object, "Hint", {0, -106, 190, 30}, "", 22, palette::kMist);
        card.lock = &AddIcon(object, "Lock", {0, 2, 64, 64}, "lock").Object();
    }

    // The parts are placed relative to the marker's own origin, not to the screen, because
    // InitStageEffect hangs the whole node under the pin of the chosen chapter.
    SceneObject& marker = AddNode(screen, "Marker");
    AddImage(marker, "Glow", {0, 244, 520, 600}, "glow").Object().Add<Sway>(Swing{.seconds = 2, .grow = 0.05f});
    AddImage(marker, "Ring", {0, -2, 104, 56}, "ring").Object().Add<Sway>(Swing{.grow = 0.1f});
    AddImage(marker, "Flag", {0, 26}, "menu/island/flag").Object().Add<Sway>(Swing{.move = {0, 2}});
    main.gStageEffect = &marker;
}

// The name, avatar and stars stay without a hero here; OnChangeCharAvarta fills all three
// together. A click anywhere on the plate leads to the hero screen.
void AddProfile(SceneObject& screen, MainMenuController& main) {
    AddImage(screen, "TopBar", {0, 320, 1280, 80}, "top_bar");
    Button& profile = AddImageButton(screen, "Profile", {-480, 316, 320, 88}, "menu/island/name_plate");
    OnClick(profile, main, &MainMenuController::ShowHeroTab);
    main.imgChar = &AddIcon(profile.Object(), "Avatar", {-102, -6, 96, 96});
    main.txtPlayerName = &AddLabel(profile.Object(), "Name", {44, 20, 170, 42}, "", 32, Align::Left);
    main.heroStars = AddStars(profile.Object(), "Stars", {28, -17, 140, 28}, DataUtils::MAX_STARS);
}

void AddSideButtons(SceneObject& screen, MainMenuController& main, MenuController& menu) {
    // Side is -1 or 1 and mirrors the column about the centre; rows go down from 0 in steps of
    // 106, so row 2 sits at 194 - 212 = -18. The button's object is returned so that the caller
    // can hang a red dot on it or keep it for switching on and off.
    const auto add = [&](float side, int row, const char* name, const char* icon, const char* caption,
                         std::function<void()> action) -> SceneObject& {
        const Box box{side * 578, 194 - 106 * static_cast<float>(row), 80, 80};
        Button& button = AddIconButton(screen, name, box, std::string("menu/icons/") + icon, Hue::navy, caption);
        // The action outlives this function. The lambdas below may still capture by reference,
        // because they use just main and menu, which are themselves references to the controllers;
        // capturing a local variable that way would leave it dangling. Both controllers must live
        // as long as their buttons can be clicked.
        button.onClick.Connect(main, std::move(action));
        return button.Object();
    };
    constexpr float kLeft = -1, kRight = 1;

    menu.warningGiftDaily =
        &AddRedDot(add(kLeft, 0, "Calendar", "calendar", "签到", [&] { menu.BtnOpenGiftDaily(true); }));
    menu.warningEvent =
        &AddRedDot(add(kLeft, 1, "Goals", "tasks", "任务", MainMenuController::BtnOpenAchievementAndDailyQuest));
    add(kLeft, 2, "Market", "market", "黑市", [&] { menu.BtnDisplayBlackMarket(true); });
    add(kLeft, 3, "Chests", "chest", "宝箱", [&] {
        MainMenuController::SoundClickButton();
        // The pointer is read at the click, not while building, so shopManager may be set after
        // this function has run. The same holds for dailyGift below.
        main.shopManager->OpenMe();
    });
    main.removeAdsBtn = &add(kLeft, 4, "RemoveAds", "free_video", "去广告", MainMenuController::BuyRemoveAds);

    SceneObject& premium = add(kRight, 0, "Premium", "crown", "会员", [&] { menu.BtnDisplayPrimeAccount(true); });
    // This lookup and the one for "Icon" below rely on the names that AddIconButton gives its
    // children.
    menu.primeText = premium.Find("Label")->Get<Text>();
    menu.warningPrimeAccount = &AddRedDot(premium);
    menu.warningvideoreward = &AddRedDot(
        add(kRight, 1, "FreeRewards", "free_video", "免费奖励", [&] { menu.BtnDisplayFreeRewardVideoPanel(true); }));
    main.startPackBtn = &add(kRight, 2, "StarterPack", "starter", "新手礼包", [&] { main.ShowStarterPack(); });
    main.startPackBtn->Find("Icon")->Add<Sway>(Swing{.grow = 0.08f, .tilt = 5});
    main.dailyGiftBtn = &add(kRight, 3, "DailyGift", "gift", "每日礼物", [&] { main.dailyGift->PrepareData(); });
    // This dot stays lit, because OnFrame hides the whole button once the gift has been claimed.
    AddRedDot(*main.dailyGiftBtn).SetActive(true);
    // The click handler only plays the sound; anything further is up to the MoreGame component on
    // the same object.
    add(kRight, 4, "MoreGames", "shop", "更多游戏", MainMenuController::SoundClickButton).Add<MoreGame>();
}

void AddDock(SceneObject& screen, MainMenuController& main) {
    AddImage(screen, "Dock", {0, -325}, "menu/island/dock");
    SceneObject& row = AddGrid(screen, "DockButtons", {0, -312}, {174, 78}, {10, 0}).Object();
    const auto add = [&](const char* name, const char* icon, const char* label, std::function<void()> action) {
        // The position is left at zero because the grid places its children. The size repeats the
        // grid's cell size, so change both together.
        Button& button = AddImageButton(row, name, {0, 0, 174, 78}, "button_blue");
        AddIcon(button.Object(), "Icon", {-42, 11, 68, 70}, std::string("menu/icons/") + icon);
        AddLabel(button.Object(), "Label", {36, 4, 84, 44}, label, 32);
        button.onClick.Connect(main, std::move(action));
    };
    add("Heroes", "heroes", "英雄", [&] { main.ShowHeroTab(); });
    add("Equipment", "armour", "装备", [&] { main.ShowEquipment(); });
    add("Shop", "shop", "商店", [&] { main.ShowShop(0); });
    add("Book", "book", "图鉴", [&] { main.OpenBookPanel(); });
}

// The button sits on the outer node, and the plus sign is just a picture on it, with no handler of
// its own. The returned text is what the controller updates later.
Text& AddCounter(SceneObject& parent, MainMenuController& main, const char* name, float x, const char* icon,
                 void (MainMenuController::*addMore)() const) {
    SceneObject& object = AddNode(parent, name, {x, 325, 216, 64});
    OnClick(object.Add<Button>(), main, addMore);
    AddImage(object, "Pill", {0, 0, 190, 44}, "pill");
    AddIcon(object, "Icon", {-88, 0, 50, 50}, icon);
    Text& amount = AddLabel(object, "Amount", {-2, 1, 114, 32}, "0", 26);
    // ShowAmount restarts this PopIn without checking that it exists, so a counter text has to
    // carry one.
    amount.Object().Add<PopIn>();
    AddIcon(AddImage(object, "More", {80, 0, 46, 48}, "button_green").Object(), "Plus", {0, 3, 28, 28}, "plus");
    return amount;
}

}  // namespace

void BuildMainScreen(SceneObject& parent, MainMenuController& main, MenuController& menu) {
    SceneObject& screen = AddNode(parent, "MainScreen");
    // The root of the whole screen: switching gPanelUIButton off hides everything the calls below
    // add.
    main.gPanelUIButton = &screen;
    AddSeascape(screen);
    AddChapters(screen, main);
    AddProfile(screen, main);
    AddSideButtons(screen, main, menu);
    AddDock(screen, main);
}

void BuildCounters(SceneObject& parent, MainMenuController& main) {
    main.txtCoins = &AddCounter(parent, main, "AddMoreCoin", 196, "coin", &MainMenuController::AddMoreCoin);
    main.txtGems = &AddCounter(parent, main, "AddMoreDiamond", 434, "gem", &MainMenuController::AddMoreDiamond);
    AddIconButton(parent, "Settings", {596, 324, 66, 64}, "gear")
        .onClick.Connect(main, MainMenuController::ShowSetting);
}

// The title, item and name are placeholders until ShowCraftItem fills them and switches the box
// on.
void BuildConfirmBox(SceneObject& parent, MainMenuController& main) {
    const Modal modal = AddModal(parent, "ConfirmBox", "", {520, 460});
    main.gConfirmPanel = &modal.root;
    main.txtConfirmTitle = &modal.title;
    AddSunburst(modal.body, {0, 66, 380, 300});
    AddSparkles(modal.body, {0, 66}).playOnSwitchOn = true;
    main.bouderConfirm = AddItemFrame(modal.body, "Item", {0, 70, 168, 168});
    main.nameRewardText = &AddLabel(modal.body, "Name", {0, -54, 420, 44}, "", 34);
    // The close button and the OK button do the same thing: the box reports something already
    // done, so there is nothing to cancel.
    for (Button* button : {&modal.close, &AddButton(modal.body, "Ok", {0, -144, 260, 80}, "确定")}) {
        OnClick(*button, main, &MainMenuController::HideConfirmPanel);
    }
}

}  // namespace zentrix

/*
 * Builds the whole main menu: controllers first, then one canvas with its screens and panels,
 * whose addresses are stored in the two controllers as they are made. Creation order matters
 * twice, since later objects lie on top and some builders need what earlier ones returned. Objects
 * that outlast the menu are made only on the first visit, and the sound controller's `instance`
 * tells whether that has happened.
 */
#include "scenes/menu_scene.h"

#include "battle/settings/popup_setting.h"
#include "battle/sound/sound_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "menus/book/panel_book.h"
#include "menus/chest/luck_chest_panel.h"
#include "menus/equipment/equipment_manager.h"
#include "menus/gifts/daily_gift.h"
#include "menus/gifts/gift_daily_panel.h"
#include "menus/goals/achievment_and_daily_quest_panel.h"
#include "menus/heroes/panel_heroes.h"
#include "menus/items/popup_item_infomation.h"
#include "menus/main/main_layout.h"
#include "menus/main/main_menu_controller.h"
#include "menus/main/menu_controller.h"
#include "menus/market/black_market_panel.h"
#include "menus/popups/panel_anim_reward.h"
#include "menus/popups/popup_manager.h"
#include "menus/premium/prime_account.h"
#include "menus/shop/free_reward_video_panel.h"
#include "menus/shop/game_iap_manager.h"
#include "menus/shop/shop_manager.h"
#include "menus/stages/stage_manager.h"
#include "scenes/play_scene.h"

namespace zentrix {
namespace {

// The first menu makes these, and they last until the game quits.
void BuildLastingObjects() {
    World::Create("SoundController").Add<SoundController>();
    World::Create("GameIAPManager").Add<GameIAPManager>();
    PopupSetting::Build();
    BuildBattleSupplies();
}

AudioSource& AddMusic(SceneObject& object) {
    auto& music = object.Add<AudioSource>();
    music.SetClip("music_menu");
    music.loop = true;
    music.playOnStart = true;
    return music;
}

}  // namespace

void BuildMenuScene() {
    if (!SoundController::instance) BuildLastingObjects();

    // The controllers come first: their creation loads what the screens show.
    SceneObject& controllers = World::Create("MenuControllers");
    // Both controllers and the music share one object, and the builders below receive the
    // controllers by reference.
    auto& menu = controllers.Add<MenuController>();
    auto& main = controllers.Add<MainMenuController>();
    menu.auBG = &AddMusic(controllers);

    // Later objects lie on top, within each layer too.
    SceneObject& canvas = AddCanvas("Menu");
    BuildMainScreen(canvas, main, menu);
    // The counters come between the two nodes, so they lie above the screens but below the panels.
    SceneObject& screens = AddNode(canvas, "Screens");
    BuildCounters(canvas, main);
    SceneObject& panels = AddNode(canvas, "Panels");

    main.gPanelStage = &StageManager::Build(screens);
    main.gPanelHeroes = &PanelHeroes::Build(screens, panels);
    main.equipmentManager = &EquipmentManager::Build(screens, panels).Object();
    menu.blackMarketpanel = &BlackMarketPanel::Build(screens).Object();
    main.shopManager = &ShopManager::Build(screens, panels);
    // The chest panel goes into a tab of the shop, so the shop has to exist by now.
    LuckChestPanel::Build(main.shopManager->TabLuckyChest(), panels);
    // When the shop is hidden, an open heroes screen is filled again for the hero chosen at that
    // moment. The capture binds to the panel itself, so `gPanelHeroes` must be set before this
    // line.
    main.shopManager->hidden.Connect(main, [&heroes = *main.gPanelHeroes] {
        if (heroes.IsActiveInScene()) heroes.FillHeroData(heroes._indexChoose);
    });

    main.bookPanel = &PanelBook::Build(panels).Object();
    main.dailyGift = &DailyGift::Build(panels);
    menu.freeRewardVideoPanel = &FreeRewardVideoPanel::Build(panels);
    menu.achievementAndDailyQuestPanel = &AchievmentAndDailyQuestPanel::Build(panels);
    // The dots hang on the panel's tab buttons, tab 0 for daily quests and tab 1 for achievements,
    // so the panel is built first. They start hidden.
    menu.warningDailyQuest = &AddRedDot(menu.achievementAndDailyQuestPanel->TabButton(0));
    menu.warningAchievment = &AddRedDot(menu.achievementAndDailyQuestPanel->TabButton(1));
    menu.PrimeAccountPanel = &PrimeAccount::Build(panels).Object();
    menu.giftDailyPanel = &GiftDailyPanel::Build(panels);
    main.pItemInfo = &PopupItemInfomation::Build(panels);
    BuildConfirmBox(panels, main);
    menu.panelAnimReward = &PanelAnimReward::Build(panels);
    // Built last, so that popups lie over the other panels.
    main.popManager = &PopupManager::Build(panels);
}

}  // namespace zentrix

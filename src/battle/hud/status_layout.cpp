/*
 * Builds what the player watches during a fight: hero plate, minimap, combo banner, boss bar and
 * warnings. The layout functions create the objects and leave pointers in the UIPanel, through
 * which they are filled in later. ComboMeter is the exception: it reads the GameController by
 * itself after each frame. Parts that come and go are left switched off here.
 */
#include "battle/hud/hud_events.h"
#include "battle/hud/hud_layout.h"
#include "battle/hud/see_through.h"
#include "engine/ui/slider.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

// Runs the combo's bar down, and makes its number jump with every kill.
class ComboMeter : public Component {
public:
    ComboMeter(Image& bar, Animator& number) : bar_(bar), number_(number) {}

    // Forgets the last combo, so a new one that starts at the count last shown still makes the
    // number jump.
    void OnSwitchedOn() override { shown_ = 0; }
    void OnAfterFrame(float /*deltaTime*/) override {
        const GameController& game = *GameController::instance;
        bar_.fillAmount = game.timeCountCombo / game.maxtimeCountCombo;
        // exchange stores the new count and returns the old one. Two kills within one frame, say
        // from 3 to 5, make one jump.
        if (std::exchange(shown_, game.countCombo) != game.countCombo) number_.Play("jump");
    }

private:
    Image& bar_;
    Animator& number_;
    int shown_ = 0;
};

void AddHero(UIPanel& panel) {
    SceneObject& plate = AddHudImage(panel.Object(), "player_plate", {-482, 301}).Object();
    // Hearts are 41 wide and 41 apart, so they touch: x is -30, 11 and 52.
    for (float x = -30; Image * &heart : panel.heartImgs) {
        heart = &AddHudImage(plate, "heart", {x, 16, 41, 41});
        x += 41;
    }
    panel.bulletText = &AddLabel(plate, "Ammunition", {6, -24, 52, 28}, "", 24);
    panel.iconChar = &AddHudImage(plate, "portrait_0", {-98, 1, 94, 94});
}

void AddMiniMap(UIPanel& panel) {
    SceneObject& plate = AddHudImage(panel.Object(), "map_plate", {0, 308}).Object();
    // Every boss reaches up to it, and by then it has no more way to show.
    plate.Add<SeeThrough>(Vec2{390, 76}).givesWayTo = &panel.healthBarBoss->Object();
    // These do not fade with it: a mission may hang on the clock.
    SceneObject& caption = AddNode(panel.Object(), "Caption", {0, 290});
    panel.levelText = &AddLabel(caption, "Level", {-44, 0, 90, 28}, "", 22);
    panel.levelText->color = palette::kGold;
    panel.timeText = &AddLabel(caption, "Clock", {64, 0, 66, 28}, "00:00", 22, Align::Left);

    Image& fill = AddHudImage(plate, "map_fill", {0, 16});
    SceneObject& track = fill.Object();
    AddHudImage(track, "map_flag", {178, 0});
    // Covers the flag at the end of the track on maps with a boss, where Begin gives it a portrait
    // and switches it on.
    panel.haveBossInMiniMap = &AddImage(track, "Boss", {178, 0, 60, 60}, "");
    panel.haveBossInMiniMap->SetActive(false);
    panel.heroInMiniMap = &AddHudImage(track, "portrait_0", {0, 0, 46, 46});
    panel.slideMiniMap = &track.Add<Slider>();
    panel.slideMiniMap->fill = &fill;
    panel.slideMiniMap->handle = &panel.heroInMiniMap->Object();
}

void AddCombo(UIPanel& panel) {
    SceneObject& banner = AddHudImage(panel.Object(), "combo_banner", {-502, 192}).Object();
    banner.localRotation = 7;
    banner.Add<PopIn>();
    banner.Add<SeeThrough>(Vec2{230, 76});
    panel.comboText = &AddLabel(banner, "Title", {-42, 3, 112, 36}, "COMBO", 30);
    panel.comboNumberText = &AddLabel(banner, "Number", {58, 8, 86, 68}, "", 56);
    panel.comboNumberText->color = Color::Hex(0xffe45a);
    auto& jump = panel.comboNumberText->Object().Add<Animator>();
    jump.Load("hud/combo_number");
    banner.SetActive(false);
    // The meter holds references, so the bar and the number's Animator must live as long as it
    // does; both belong to children of the banner.
    banner.Add<ComboMeter>(AddHudImage(banner, "combo_fill", {-16, -28.5f}), jump);
    panel.comboDisplay = &banner;
}

// Between the sticks and over the soil, where it hides nothing of the fight.
void AddBossBar(UIPanel& panel) {
    SceneObject& plate = AddHudImage(panel.Object(), "boss_plate", {-30, -288}).Object();
    plate.Add<PopIn>();
    auto& bar = plate.Add<HealthBarBoss>();
    // Built from the last layer to the first, since later children are drawn on top: layer 0
    // covers the rest, and as it empties layer 1 shows under it. The gloss follows, to lie over
    // them all.
    for (int layer = HealthBarBoss::kMostLayers - 1; layer >= 0; --layer)
        bar.healthFill[layer] = &AddHudImage(plate, "boss_layer", {-5, -0.5f});
    AddHudImage(plate, "boss_gloss", {-5, -0.5f});
    bar.nameBossText = &AddLabel(plate, "Name", {-126, 31, 160, 28}, "", 22, Align::Left);
    bar.healthbossText = &AddLabel(plate, "Layers", {245, 1, 58, 34}, "", 28);
    bar.icons = &AddImage(plate, "Portrait", {-256, 10, 92, 92}, "");
    plate.SetActive(false);
    panel.healthBarBoss = &bar;
}

SceneObject& AddEnemyArrow(SceneObject& parent, float side) {
    // side is -1 for left or 1 for right: it sets the edge, x = -574 or 574, and mirrors the one
    // sprite.
    SceneObject& arrow = AddHudImage(parent, "enemy_arrow", {side * 574, 40}).Object();
    arrow.localScale.x = side;
    arrow.Add<PopIn>();
    arrow.Add<Sway>(Swing{.seconds = 0.6f, .move = {9, 0}});
    arrow.SetActive(false);
    return arrow;
}

SceneObject& AddBossWarning(SceneObject& parent) {
    SceneObject& band = AddHudImage(parent, "warning_band", {0, 170}).Object();
    band.Add<CanvasGroup>();
    SceneObject& words = AddNode(band, "Words");
    AddLabel(words, "Label", {0, 1, 400, 62}, "警告！强敌来袭", 48).color = palette::kGold;
    for (const float x : {-220.0f, 220.0f}) AddHudImage(words, "warning_sign", {x, 0, 66, 66});
    return Animated(band, "boss_warning");
}

}  // namespace

void LayOutStatus(UIPanel& panel) {
    AddHero(panel);
    // Has to come before the minimap, which dereferences panel.healthBarBoss.
    AddBossBar(panel);
    AddMiniMap(panel);
    AddCombo(panel);
}

void LayOutAlerts(UIPanel& panel) {
    SceneObject& root = panel.Object();
    // Animated adds the Animator that PlaysOnce connects to, so it has to come before the
    // component. The same vignette serves hits and low health, told apart by their clips.
    panel.takeDamgePanel = &Animated(AddHudImage(root, "vignette", kWholeView).Object(), "hit");
    panel.takeDamgePanel->Add<PlaysOnce>();
    panel.lowHealth = &Animated(AddHudImage(root, "vignette", kWholeView).Object(), "low_health");
    panel.lowHealth->Add<LowHealthPanel>();
    panel.leftwarning = &AddEnemyArrow(root, -1);
    panel.rightwarning = &AddEnemyArrow(root, 1);
    panel.warning = &AddBossWarning(root);
}

}  // namespace zentrix

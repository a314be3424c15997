/*
 * Lays out the touch controls of the battle: two sticks, four action buttons, pause and the key
 * hints. The action buttons call methods of GameController and pause goes to UIPanel. Pointers to
 * the sticks are kept in the controller, and those to the cooldown pictures and the health pack
 * count in the panel, so both can work with them later. Parts are made from back to front, since a
 * later node lies over an earlier one.
 */
#include "battle/hud/hud_events.h"
#include "battle/hud/hud_layout.h"
#include "battle/hud/keyboard_controls.h"
#include "battle/hud/see_through.h"
#include "data/data_controller.h"
#include "engine/ui/joystick.h"
#include "widgets/motion.h"

namespace zentrix {
namespace {

// Everything sits on the soil below the ground line, which the camera keeps 2.1 world units (151 here) under the middle
// of the view, so that nobody who stands on the ground is behind a control. The buttons gather by the shooting thumb.
constexpr Vec2 kMoveStick{-496, -256}, kShootStick{532, -262};
constexpr Vec2 kJump{398, -300}, kGrenade{425, -208}, kSkill{318, -222}, kHealth{300, -312};
constexpr Vec2 kPause{590, 312};

// reach is the side of the square that takes the thumb, while SeeThrough is given the size of the
// visible base.
Joystick& AddStick(SceneObject& root, std::string name, Vec2 at, float reach, const std::string& knob) {
    SceneObject& object = AddNode(root, std::move(name), {at.x, at.y, reach, reach});
    object.Add<SeeThrough>(AddHudImage(object, "stick_base").Size());
    auto& stick = object.Add<Joystick>();
    stick.radius = 52;
    stick.knob = &AddHudImage(object, knob).Object();
    return stick;
}

Button& AddAction(SceneObject& root, std::string name, Vec2 at, const std::string& sprite, GameController& game,
                  void (GameController::*action)()) {
    // Made before the button, so the ring lies behind it. name is also still whole here; the
    // button's call moves from it.
    SceneObject& ring = AddImage(root, name + "Effect", {at.x, at.y, 84, 84}, "ring").Object();
    auto& effect = Animated(ring, "button_ring").Add<EffectBtn>();
    Button& button = AddImageButton(root, std::move(name), {at.x, at.y}, "battle/hud/" + sprite);
    button.Object().Add<SeeThrough>(button.Size());
    button.clickOnPress = true;
    button.onClick.Connect(game, [&game, &effect, action] {
        // Outside play a press does nothing, and the ring stays still as well.
        if (game.gameState != GameState::play) return;
        effect.EventClick();
        (game.*action)();
    });
    return button;
}

Image* AddCooldown(SceneObject& button, const std::string& sprite) {
    Image& image = AddHudImage(button, sprite);
    image.fill = Image::Fill::Radial;
    // Starts empty, so nothing covers the button until a cooldown raises it.
    image.fillAmount = 0;
    return &image;
}

void AddSkill(SceneObject& root, GameController& game, UIPanel& panel) {
    // The glow has to be made first to lie under the skill button, and both use kSkill so that
    // they stay centred on each other.
    const Image& glow = AddHudImage(root, "ready_glow", {kSkill.x, kSkill.y});
    panel.effectBtnSkill = &glow.Object();
    panel.effectBtnSkill->Add<SeeThrough>(glow.Size());
    panel.effectBtnSkill->Add<Sway>(Swing{.seconds = 1, .grow = 0.06f, .spin = -70});
    SceneObject& button = AddAction(root, "Skill", kSkill, "button_skill", game, &GameController::TryUseSkill).Object();
    panel.iconSkill = &AddHudImage(button, "skill_0");
    panel.skillFillAmount = AddCooldown(button, "cooldown");
    panel.fillbouderSKill = AddCooldown(button, "cooldown_ring");
    panel.lockSkillObj = &AddHudImage(button, "skill_lock").Object();
}

SceneObject& AddKeyHints(SceneObject& root) {
    SceneObject& hints = AddNode(root, "KeyHints");
    const auto key = [&hints](std::string_view name, Vec2 at, float width = 34) {
        SceneObject& cap = AddHudImage(hints, "key_cap", {at.x, at.y, width, 32}).Object();
        cap.Add<SeeThrough>(Vec2{width, 32});
        AddText(cap, "Key", {0, 2, width - 8, 26}, name, 19, palette::kInk);
    };
    AddHudImage(hints, "key_arrows", {kMoveStick.x, kMoveStick.y - 78});
    key("S", kShootStick + Vec2{0, -74});
    // Beside their buttons rather than over them, where they would stand up into the fight.
    key("空格", kJump + Vec2{40, -38}, 56);
    // Caps are placed from the button constants: D stands at 425 - 44 = 381 across and -208 + 8 =
    // -200 up, so moving kGrenade moves its cap too.
    key("D", kGrenade + Vec2{-44, 8});
    key("C", kSkill + Vec2{-44, 8});
    key("Esc", kPause + Vec2{0, -50}, 48);
    hints.SetActive(false);
    return hints;
}

void AddDeveloperPanel(SceneObject& root, UIPanel& panel) {
    SceneObject& row = AddGrid(root, "hackbouder", {0, 230}, {64, 64}, {6, 0}).Object();
    for (int gun = 0; gun < kGunCount; ++gun) {
        // Item ids count weapons from 1 while HackGun takes the index from 0, so gun 0 carries the
        // id of weapon 1.
        const std::string name = ItemId(eType::WEAPON, gun + 1);
        AddButton(row, name, {0, 0, 64, 64}, name, Hue::navy).onClick.Connect(panel, [&panel, gun] {
            panel.HackGun(gun);
        });
    }
}

}  // namespace

void LayOutControls(SceneObject& root, GameController& game, UIPanel& panel) {
    // A thumb finds the move stick without looking, so it reaches well beyond its picture.
    game.joystickMove = &AddStick(root, "MoveStick", kMoveStick, 290, "stick_move");
    game.joystickShot = &AddStick(root, "ShootStick", kShootStick, 190, "stick_shoot");

    AddSkill(root, game, panel);
    AddAction(root, "Jump", kJump, "button_jump", game, &GameController::TryJump);
    Button& grenade = AddAction(root, "Grenade", kGrenade, "button_grenade", game, &GameController::BtnGrenade);
    panel.grenadeFillAmout = AddCooldown(grenade.Object(), "cooldown");
    panel.fillbouderGrenade = AddCooldown(grenade.Object(), "cooldown_ring");
    panel.btnHealth = &AddAction(root, "HealthPack", kHealth, "button_health", game, &GameController::HealthBtn);
    SceneObject& badge = AddHudImage(panel.btnHealth->Object(), "count_badge", {24, -23}).Object();
    panel.numberHealthPack = &AddText(badge, "Count", {0, 0, 26, 24}, "0", 19, palette::kWhite);

    Button& pause = AddImageButton(root, "Pause", {kPause.x, kPause.y}, "battle/hud/button_pause");
    pause.Object().Add<SeeThrough>(pause.Size());
    // Goes straight to the panel without the gameState test of AddAction, so this button does not
    // hold a press back outside play.
    pause.onClick.Connect(panel, [&panel] { panel.BtnBack(); });
    // The hints are made after the buttons, so a cap is drawn above a button where the two
    // overlap.
    root.Add<KeyboardControls>(AddKeyHints(root));
    if (DataController::instance->isHack) AddDeveloperPanel(root, panel);
}

}  // namespace zentrix

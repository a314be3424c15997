#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

// The shared look. Every screen's layout is written with these builders, each of which adds one child to `parent`.
namespace zentrix {

// A rectangle by its middle, counted from the parent's middle with y up. The view is 1280 x 720.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};
inline constexpr Box kWholeView{0, 0, 1280, 720};

namespace palette {
inline constexpr Color kWhite{};
inline constexpr Color kInk = Color::Hex(0x1b1530);
inline constexpr Color kBrown = Color::Hex(0x6b3d22);  // Text on paper.
inline constexpr Color kMist = Color::Hex(0xc4cff5);   // Lesser text on navy.
inline constexpr Color kGold = Color::Hex(0xffd230);
inline constexpr Color kGreen = Color::Hex(0x7fe04a);
inline constexpr Color kCyan = Color::Hex(0x5ff2ff);
}  // namespace palette

// Gold is a screen's main action, green gives, blue leads elsewhere, violet plays a video, red takes away.
enum class Hue { gold, blue, green, red, violet, grey, navy };

// A new canvas at the top of the scene.
SceneObject& AddCanvas(std::string name, int sortOrder = 0);
SceneObject& AddNode(SceneObject& parent, std::string name, Box box = {});

// A sprite name without a slash is one of the kit, assets/art/ui/kit.svg: "plate", "card", "well", "coin".
std::string KitSprite(std::string_view name);
// Stretched or sliced to the box; at its own size if the box has none.
Image& AddImage(SceneObject& parent, std::string name, Box box, std::string_view sprite);
// As large as fits the box.
Image& AddIcon(SceneObject& parent, std::string name, Box box, std::string_view sprite = {});

// White with an ink outline, on one line. Like every text, it shrinks until it fits the box.
Text& AddLabel(SceneObject& parent, std::string name, Box box, std::string_view text, float size,
               Align align = Align::Center);
// Plain and wrapping.
Text& AddText(SceneObject& parent, std::string name, Box box, std::string_view text, float size, Color color,
              Align align = Align::Center);

// With a child "Label" and, if there is one, a child "Icon" to its left.
Button& AddButton(SceneObject& parent, std::string name, Box box, std::string_view label, Hue hue = Hue::gold,
                  std::string_view icon = {});
// A plate with a child "Icon" in its middle, and a child "Label" across its lower edge if there is a caption.
Button& AddIconButton(SceneObject& parent, std::string name, Box box, std::string_view icon, Hue hue = Hue::blue,
                      std::string_view caption = {});
// Any picture as a button: a card, a cell, a tile.
Button& AddImageButton(SceneObject& parent, std::string name, Box box, std::string_view sprite);
template <class Owner>
void OnClick(Button& button, Owner& owner, std::invocable<Owner&> auto action) {
    button.onClick.Connect(owner, [&owner, action] { (owner.*action)(); });
}
Text& LabelOf(const Button& button);
void SetHue(Button& button, Hue hue);
Toggle& AddSwitch(SceneObject& parent, std::string name, Vec2 at);

// At the parent's upper right corner, switched off.
SceneObject& AddRedDot(SceneObject& parent);
// Slowly turning rays, for behind a prize.
Image& AddSunburst(SceneObject& parent, Box box, Color color = palette::kGold);

// Centred on `at`. With no columns it is one row, which stays centred as its children come and go.
Grid& AddGrid(SceneObject& parent, std::string name, Vec2 at, Vec2 cellSize, Vec2 spacing, int columns = 0);
// A grid that scrolls inside the box. Add the cells to `content->Object()`.
ScrollView& AddScrollGrid(SceneObject& parent, std::string name, Box box, Vec2 cellSize, Vec2 spacing, int columns);

// A bar with a text across it.
struct Bar {
    SceneObject* root = nullptr;
    Image* fill = nullptr;
    Text* label = nullptr;

    // Fills it and writes "value/most".
    void Set(int value, int most) const;
};
Bar AddBar(SceneObject& parent, std::string name, Box box, Hue hue = Hue::green);

// An icon with a number beside it, the two centred together in the box.
struct Amount {
    SceneObject* root = nullptr;
    Image* icon = nullptr;
    Text* text = nullptr;
};
Amount AddAmount(SceneObject& parent, std::string name, Box box, std::string_view icon, std::string_view text = {});

// One line of a stat sheet, for dark panels.
struct StatRow {
    SceneObject* root = nullptr;
    Image* icon = nullptr;
    Text* name = nullptr;
    Text* value = nullptr;
};
StatRow AddStatRow(SceneObject& parent, Box box, std::string_view icon = {}, std::string_view name = {});

// A row of stars as high as the box.
struct Stars {
    SceneObject* root = nullptr;
    std::vector<Image*> images;

    void Set(int earned) const;
};
Stars AddStars(SceneObject& parent, std::string name, Box box, int count);

// An icon in a rarity frame, with a mark for pieces and a caption in the lower right corner.
struct ItemFrame {
    SceneObject* root = nullptr;
    Image* frame = nullptr;
    Image* icon = nullptr;
    Image* piece = nullptr;
    Text* caption = nullptr;

    void Show(std::string_view frameSprite, std::string_view iconSprite, bool isPiece = false,
              std::string_view text = {}) const;
};
ItemFrame AddItemFrame(SceneObject& parent, std::string name, Box box);

// A row of tabs on a line. The buttons are named after the row: "Tab0", "Tab1".
struct Tabs {
    std::vector<Button*> buttons;

    // Changes the look only.
    void Select(int index) const;
    void OnChosen(const Tracked& owner, const std::function<void(int)>& action) const;
};
Tabs AddTabs(SceneObject& parent, const std::string& name, Box box, std::initializer_list<std::string_view> labels);

// A panel that pops up over a dimmed view and blocks it. Its root starts switched off; fill `body`, of which all
// but 24 units at each side and 56 at the top is free.
enum class PanelLook { paper, dark };
struct Modal {
    SceneObject& root;
    SceneObject& body;
    Text& title;
    Button& close;  // Named "Close".
};
Modal AddModal(SceneObject& parent, std::string name, std::string_view title, Vec2 size,
               PanelLook look = PanelLook::dark);
// The dimmed, blocking view alone, switched off.
SceneObject& AddShade(SceneObject& parent, std::string name);

// A whole screen with a title bar. Its root starts switched off; it is free below y = 284.
struct Screen {
    SceneObject& root;
    Image& backdrop;
    Text& title;
    Button& back;  // Named "Back".
};
Screen AddScreen(SceneObject& parent, std::string name, std::string_view title);

}  // namespace zentrix

/*
 * Assembles the kit's composite controls, such as buttons, tabs, bars and item frames, from the
 * basic widgets. Those with parts that change later return a small struct of pointers into the
 * scene, and its methods, such as Select, Set and Show, only restyle these parts. The structs keep
 * no value or selection, so callers hold that state themselves. Child positions count from the
 * parent's middle, which is why many sums start at half the width.
 */
#include <fmt/core.h>

#include "widgets/widgets.h"

namespace zentrix {
namespace {

constexpr float kLip = 4;  // A button's face is this much above its middle.

std::string Hued(std::string_view family, Hue hue) {
    // In the order of the Hue enum, which is cast to an index: 2 with the family "button" gives
    // "ui/kit/button_green".
    constexpr std::string_view kNames[] = {"gold", "blue", "green", "red", "violet", "grey", "navy"};
    return KitSprite(fmt::format("{}_{}", family, kNames[static_cast<int>(hue)]));
}

// Keeps an icon just left of a centred text, however long that becomes.
class IconBesideText : public UiElement {
public:
    IconBesideText(Image& icon, Text& text) : icon_(icon), text_(text) {}

    void Arrange() override {
        // Centres icon, gap and text as one group. With an icon 30 wide and a text of 100, the
        // text moves to 18.5 and the icon to -53.5, so the group spans -68.5 to 68.5 with 7
        // between them. A hidden icon takes no room, and the text returns to the middle.
        const float room = icon_.Object().IsActiveSelf() ? icon_.Size().x + kGap : 0;
        text_.Object().localPosition.x = room / 2;
        icon_.Object().localPosition.x = -(text_.Block().Extent().x + kGap) / 2;
    }

    static constexpr float kGap = 7;

private:
    Image& icon_;
    Text& text_;
};

Amount AddIconAndLabel(SceneObject& object, Box room, std::string_view icon, std::string_view text, float size) {
    Image& image = AddIcon(object, "Icon", {0, room.y, room.h, room.h}, icon);
    // The icon is a square as high as the room, so the label gets the rest less the gap: 153 in a
    // room of 200 by 40.
    Text& label = AddLabel(object, "Label", {0, room.y, room.w - room.h - IconBesideText::kGap, room.h}, text, size);
    object.Add<IconBesideText>(image, label);
    return {&object, &image, &label};
}

}  // namespace

Button& AddImageButton(SceneObject& parent, std::string name, Box box, std::string_view sprite) {
    return AddImage(parent, std::move(name), box, sprite).Object().Add<Button>();
}

Button& AddButton(SceneObject& parent, std::string name, Box box, std::string_view label, Hue hue,
                  std::string_view icon) {
    Button& button = AddImageButton(parent, std::move(name), box, Hued("button", hue));
    const Box face{0, kLip, box.w - 24, std::round(box.h * 0.62f)};
    // The text grows with the button up to 38: a height of 60 gives 25, and 100 would give 42 but
    // is capped.
    const float size = std::round(std::min(box.h * 0.42f, 38.0f));
    if (icon.empty()) {
        AddLabel(button.Object(), "Label", face, label, size);
    } else {
        AddIconAndLabel(button.Object(), face, icon, label, size);
    }
    return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, Box box, std::string_view icon, Hue hue,
                      std::string_view caption) {
    Button& button = AddImageButton(parent, std::move(name), box, Hued("button", hue));
    // With a caption the icon is larger and sits twice as high, to make room for the text that
    // straddles the button's lower edge.
    const float share = caption.empty() ? 0.62f : 0.74f;
    const float lift = caption.empty() ? kLip : 2 * kLip;
    AddIcon(button.Object(), "Icon", {0, lift, box.w * share, box.h * share}, icon);
    if (!caption.empty()) AddLabel(button.Object(), "Label", {0, 2 - box.h / 2, box.w + 24, 26}, caption, 21);
    return button;
}

Text& LabelOf(const Button& button) {
    // Takes the first text below the button, so the button must have one. An icon button without a
    // caption doesn't.
    return *button.Object().GetAllBelow<Text>().at(0);
}

void SetHue(Button& button, Hue hue) {
    button.Object().Get<Image>()->SetSprite(Hued("button", hue));
}

Toggle& AddSwitch(SceneObject& parent, std::string name, Vec2 at) {
    SceneObject& object = AddNode(parent, std::move(name), {at.x, at.y, 120, 64});
    // Makes one complete look of the switch, with the knob on one side and the word on the other.
    // Both looks exist from the start, and the toggle is handed the two.
    const auto look = [&object](const char* sprite, const char* word, float side) {
        SceneObject& track = AddImage(object, sprite, {}, sprite).Object();
        AddLabel(track, "Label", {-side * 20, 1, 44, 30}, word, 23);
        AddImage(track, "Knob", {side * 32, 0}, "knob");
        return &track;
    };
    auto& toggle = object.Add<Toggle>();
    toggle.lookOn = look("switch_on", "开", 1);
    toggle.lookOff = look("switch_off", "关", -1);
    return toggle;
}

Tabs AddTabs(SceneObject& parent, const std::string& name, Box box, std::initializer_list<std::string_view> labels) {
    SceneObject& row = AddNode(parent, name, box);
    // A row 612 wide with three labels has a pitch of 200, which puts the tabs at -200, 0 and 200.
    // The number of buttons made so far serves as the index.
    const float pitch = (box.w - 12) / static_cast<float>(labels.size());
    Tabs tabs;
    for (const std::string_view label : labels) {
        const float x = 6 + (static_cast<float>(tabs.buttons.size()) + 0.5f) * pitch - box.w / 2;
        // The sprite stays empty until the Select below sets it for every tab.
        Button& tab = AddImageButton(row, name + std::to_string(tabs.buttons.size()), {x, 0, pitch - 2, box.h}, "");
        AddLabel(tab.Object(), "Label", {0, 0, pitch - 18, 34}, label, 26);
        tabs.buttons.push_back(&tab);
    }
    AddImage(row, "Line", {0, 2 - box.h / 2, box.w, 12}, "tab_line");
    tabs.Select(0);
    return tabs;
}

// Changes only the looks and runs no action. An index that matches no tab leaves all of them off.
void Tabs::Select(int index) const {
    for (int i = 0; Button * tab : buttons) {
        const bool chosen = i++ == index;
        tab->Object().Get<Image>()->SetSprite(KitSprite(chosen ? "tab_on" : "tab_off"));
        Text& label = LabelOf(*tab);
        label.color = chosen ? palette::kWhite : palette::kMist;
        label.Object().localPosition.y = chosen ? 4 : -1;
    }
}

void Tabs::OnChosen(const Tracked& owner, const std::function<void(int)>& action) const {
    // Each handler holds its own copy of the action and its index. A click doesn't call Select, so
    // the action has to do it if the tabs are to change their look.
    for (int i = 0; Button * tab : buttons) tab->onClick.Connect(owner, [action, index = i++] { action(index); });
}

Bar AddBar(SceneObject& parent, std::string name, Box box, Hue hue) {
    SceneObject& track = AddImage(parent, std::move(name), box, "bar_track").Object();
    Image& fill = AddImage(track, "Fill", {0, 0, box.w - 6, box.h - 6}, Hued("bar", hue));
    return {&track, &fill,
            &AddLabel(track, "Label", {0, 1, box.w - 8}, "", std::round(std::max(box.h * 0.75f, 15.0f)))};
}

void Bar::Set(int value, int most) const {
    // A maximum of 0 shows a full bar and avoids the division. The casts keep the fraction: 3 of 4
    // gives 0.75, where whole numbers would give 0.
    fill->fillAmount = most > 0 ? static_cast<float>(value) / static_cast<float>(most) : 1;
    label->SetText(fmt::format("{}/{}", value, most));
}

Amount AddAmount(SceneObject& parent, std::string name, Box box, std::string_view icon, std::string_view text) {
    SceneObject& object = AddNode(parent, std::move(name), box);
    return AddIconAndLabel(object, {0, 0, box.w, box.h}, icon, text, std::round(box.h * 0.72f));
}

StatRow AddStatRow(SceneObject& parent, Box box, std::string_view icon, std::string_view name) {
    SceneObject& row = AddImage(parent, "Stat", box, "well").Object();
    const float left = -box.w / 2;
    const float side = std::min(box.h - 8, 32.0f);
    // The value's box ends 12 before the right edge at any width: for 300 it is centred at 56 and
    // 164 wide, so it ends at 138 of 150.
    return {&row, &AddIcon(row, "Icon", {left + 24, 0, side, side}, icon),
            &AddText(row, "Name", {left + 86, 0, 82, 30}, name, 22, palette::kMist, Align::Left),
            &AddLabel(row, "Value", {56, 0, box.w - 136, 30}, "", 23, Align::Right)};
}

Stars AddStars(SceneObject& parent, std::string name, Box box, int count) {
    const float pitch = box.w / static_cast<float>(count);
    Stars stars{&AddGrid(parent, std::move(name), {box.x, box.y}, {pitch, box.h}, {}).Object()};
    for (int i = 0; i < count; ++i) {
        stars.images.push_back(&AddIcon(*stars.root, "Star", {0, 0, box.h, box.h}, "star_off"));
    }
    return stars;
}

void Stars::Set(int earned) const {
    // Lights the stars from the first on: with 2 earned, those at 0 and 1. More than there are
    // lights them all, and 0 or less none.
    for (int i = 0; Image * star : images) star->SetSprite(KitSprite(i++ < earned ? "star_on" : "star_off"));
}

ItemFrame AddItemFrame(SceneObject& parent, std::string name, Box box) {
    Image& frame = AddImage(parent, std::move(name), box, "frame_empty");
    SceneObject& root = frame.Object();
    // The width alone sets the scale of the parts, so the frame is meant to be square. The
    // caption's size stays within 18 and 30: a side of 60 gives 18, 100 gives 24 and 150 gives 30.
    const float side = box.w;
    Image& icon = AddIcon(root, "Icon", {0, 0, side * 0.78f, side * 0.78f});
    Image& piece = AddIcon(root, "Piece", {-side * 0.35f, side * 0.36f, side * 0.34f, side * 0.34f}, "piece");
    piece.SetActive(false);
    const float size = std::round(std::clamp(side * 0.24f, 18.0f, 30.0f));
    Text& caption = AddLabel(root, "Caption", {0, -side * 0.3f, side * 0.8f}, "", size, Align::Right);
    return {&root, &frame, &icon, &piece, &caption};
}

void ItemFrame::Show(std::string_view frameSprite, std::string_view iconSprite, bool isPiece,
                     std::string_view text) const {
    // Sets all four parts on each call, so nothing of the item shown before remains.
    frame->SetSprite(KitSprite(frameSprite));
    icon->SetSprite(KitSprite(iconSprite));
    piece->SetActive(isPiece);
    caption->SetText(text);
}

}  // namespace zentrix

/*
 * Builds full-view covers and the two layouts that stand on them, a dialog and a whole screen.
 * Both rest on an input-blocking image that is switched off as soon as it is made, so the caller
 * fills the returned parts first and then switches on the root to show them.
 */
#include "widgets/motion.h"
#include "widgets/widgets.h"

namespace zentrix {
namespace {

Image& AddCover(SceneObject& parent, std::string name, std::string_view sprite) {
    Image& cover = AddImage(parent, std::move(name), kWholeView, sprite);
    cover.blocksInput = true;
    cover.SetActive(false);
    return cover;
}

}  // namespace

SceneObject& AddShade(SceneObject& parent, std::string name) {
    Image& shade = AddCover(parent, std::move(name), "solid");
    shade.color = Color::Hex(0x100c24, 0.74f);
    return shade.Object();
}

Modal AddModal(SceneObject& parent, std::string name, std::string_view title, Vec2 size, PanelLook look) {
    SceneObject& root = AddShade(parent, std::move(name));
    const char* sprite = look == PanelLook::paper ? "panel" : "panel_dark";
    // Set a little low, so that panel and ribbon together are in the middle.
    Image& panel = AddImage(root, "Body", {0, -14, size.x, size.y}, sprite);
    panel.blocksInput = true;
    SceneObject& body = panel.Object();
    // It goes on the body and not on the root, which leaves the shade out of the spring.
    body.Add<PopIn>();

    // A panel 500 wide gets a ribbon of 370; below 430 the ribbon stays at 300, above 590 at 460.
    const float width = std::clamp(size.x - 130, 300.0f, 460.0f);
    SceneObject& ribbon = AddImage(body, "Ribbon", {0, size.y / 2 - 6, width, 84}, "ribbon").Object();
    Text& label = AddLabel(ribbon, "Title", {0, 8, width - 120, 44}, title, 34);
    Button& close = AddImageButton(body, "Close", {size.x / 2 - 14, size.y / 2 - 14, 64, 64}, "close");
    return {root, body, label, close};
}

Screen AddScreen(SceneObject& parent, std::string name, std::string_view title) {
    Image& backdrop = AddCover(parent, std::move(name), "ui/backdrop/hall");
    SceneObject& root = backdrop.Object();
    AddImage(root, "TopBar", {0, 320, 1280, 80}, "top_bar");
    Button& back = AddIconButton(root, "Back", {-584, 324, 92, 64}, "back");
    return {root, backdrop, AddLabel(root, "Title", {-320, 326, 400, 48}, title, 36, Align::Left), back};
}

}  // namespace zentrix

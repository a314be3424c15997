/*
 * Provides the basic widgets that larger ones are put together from. AddNode gives a child its
 * position and size, and the other helpers add a component to such a node and return it, so that
 * the caller can go on adjusting it. Sprite names pass through KitSprite, which lets callers use
 * short names for the kit's own art.
 */
#include "engine/core/world.h"
#include "engine/graphics/sprite.h"
#include "widgets/motion.h"
#include "widgets/widgets.h"

namespace zentrix {

SceneObject& AddCanvas(std::string name, int sortOrder) {
    SceneObject& object = World::Create(std::move(name));
    object.Add<Canvas>(sortOrder);
    return object;
}

SceneObject& AddNode(SceneObject& parent, std::string name, Box box) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.localPosition = {box.x, box.y};
    object.Add<UiRect>().size = {box.w, box.h};
    return object;
}

std::string KitSprite(std::string_view name) {
    // "knob" becomes "ui/kit/knob", while a name with a slash is taken as a full path. An empty
    // name stays empty and doesn't turn into the bare folder.
    const bool isBare = !name.empty() && name.find('/') == name.npos;
    return (isBare ? "ui/kit/" : "") + std::string(name);
}

Image& AddImage(SceneObject& parent, std::string name, Box box, std::string_view sprite) {
    auto& image = AddNode(parent, std::move(name), box).Add<Image>();
    image.SetSprite(KitSprite(sprite));
    // A width of 0 asks for the sprite's own size, and replaces the height as well. If no sprite
    // was found, the box stays as given.
    if (box.w == 0 && image.sprite) image.SetSize(image.sprite->Size());
    return image;
}

Image& AddIcon(SceneObject& parent, std::string name, Box box, std::string_view sprite) {
    Image& image = AddImage(parent, std::move(name), box, sprite);
    image.keepAspect = true;
    return image;
}

Text& AddText(SceneObject& parent, std::string name, Box box, std::string_view text, float size, Color color,
              Align align) {
    auto& element = AddNode(parent, std::move(name), box).Add<Text>();
    element.style = {.size = size, .align = align, .wrap = true};
    element.color = color;
    element.SetText(text);
    return element;
}

Text& AddLabel(SceneObject& parent, std::string name, Box box, std::string_view text, float size, Align align) {
    Text& label = AddText(parent, std::move(name), box, text, size, palette::kWhite, align);
    label.style.wrap = false;
    label.style.outlined = true;
    return label;
}

SceneObject& AddRedDot(SceneObject& parent) {
    SceneObject& dot = AddImage(parent, "RedDot", {-7, -7}, "red_dot").Object();
    // Anchored to the parent's upper right corner, from which the box moves it 7 inwards on both
    // axes. It starts hidden, and whoever holds it switches it on.
    dot.Get<UiRect>()->anchor = {1, 1};
    dot.Add<Sway>(Swing{.seconds = 0.9f, .grow = 0.1f});
    dot.SetActive(false);
    return dot;
}

Image& AddSunburst(SceneObject& parent, Box box, Color color) {
    Image& rays = AddImage(parent, "Sunburst", box, "sunburst");
    rays.color = color;
    rays.Object().Add<Sway>(Swing{.seconds = 2.4f, .grow = 0.04f, .spin = -18});
    return rays;
}

Grid& AddGrid(SceneObject& parent, std::string name, Vec2 at, Vec2 cellSize, Vec2 spacing, int columns) {
    auto& grid = AddNode(parent, std::move(name), {at.x, at.y}).Add<Grid>();
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.columns = columns;
    return grid;
}

ScrollView& AddScrollGrid(SceneObject& parent, std::string name, Box box, Vec2 cellSize, Vec2 spacing, int columns) {
    SceneObject& object = AddNode(parent, std::move(name), box);
    auto& view = object.Add<ScrollView>();
    // The grid has no size of its own here, only a position at the middle of the view.
    view.content = &AddGrid(object, "Content", {}, cellSize, spacing, columns);
    // Positions count from the parent's middle: in a view 400 wide the thumb is centred at 196 and
    // spans 193 to 199, just inside the right edge. It is added after the content, so it lies over
    // it.
    Image& thumb = AddImage(object, "Thumb", {box.w / 2 - 4, 0, 6, box.h}, "rounded");
    thumb.color = palette::kMist.WithAlpha(0.6f);
    view.thumb = &thumb;
    return view;
}

}  // namespace zentrix

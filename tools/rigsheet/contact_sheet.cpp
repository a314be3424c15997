/*
 * Draws the world into cells of the renderer's view and copies them, with labels, onto a Cairo
 * image that may be far larger than that view. Capture fills the view cell by cell; when it is
 * full, Paste reads it back through a temporary PNG. Save pastes what is left and writes the file.
 * The labels double as the state: their number is the next free cell, and none means that no frame
 * is open.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <stdexcept>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/renderer.h"

namespace zentrix {
namespace {

constexpr float kLabelHeight = 16;
constexpr float kNarrowestCell = 110;

cairo_t* MakeCanvas(Vec2 size) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(size.x), static_cast<int>(size.y));
    cairo_t* canvas = cairo_create(surface);
    // The canvas holds its own reference, so the surface lives until the canvas is destroyed.
    cairo_surface_destroy(surface);
    return canvas;
}

Vec2 GridPlace(int index, int columns) {
    const int column = index % columns, row = index / columns;
    return {static_cast<float>(column), static_cast<float>(row)};
}

}  // namespace

// The scale is the zoom asked for, or less if a cell would not fit the view. The 1 taken off each
// side leaves room for rounding up, so at least one cell fits and `columnsInView_` is not 0 when
// GridPlace divides by it. Each value builds on the ones before it, so the members must stay
// declared in this order.
ContactSheet::ContactSheet(const Rect& subject, float zoom, int columns, int rows)
    : subject_(subject),
      pixelsPerUnit_(std::min({zoom * kArtPerWorldUnit, (kInterfaceSize.x - 1) / subject.Width(),
                               (kInterfaceSize.y - kLabelHeight - 1) / subject.Height()})),
      cell_{std::max(std::ceil(subject.Width() * pixelsPerUnit_), kNarrowestCell),
            std::ceil(subject.Height() * pixelsPerUnit_) + kLabelHeight},
      columns_(columns),
      columnsInView_(static_cast<int>(kInterfaceSize.x / cell_.x)),
      cellsInView_(columnsInView_ * static_cast<int>(kInterfaceSize.y / cell_.y)),
      canvas_(MakeCanvas(cell_ * Vec2{static_cast<float>(columns), static_cast<float>(rows)}), cairo_destroy) {}

Vec2 ContactSheet::PlaceInView(int index) const {
    return cell_ * GridPlace(index, columnsInView_);
}

void ContactSheet::Capture(std::string label, Vec2 shift) {
    Renderer& renderer = Renderer::Get();
    if (labels_.empty()) renderer.BeginFrame();
    const Vec2 corner = PlaceInView(static_cast<int>(labels_.size()));
    const Rect cell{corner, corner + cell_};
    labels_.push_back(std::move(label));

    // How far the middle of the picture, below the label strip, lies from the middle of the view.
    const Vec2 offCenter = cell.Center() + Vec2{0, kLabelHeight / 2} - kInterfaceSize / 2;
    Camera& camera = *Camera::main;
    camera.orthographicSize = kInterfaceSize.y / 2 / pixelsPerUnit_;
    // The camera moves the opposite way, with y flipped because it points down in the view and up
    // in the world. At 100 pixels per unit, a cell 200 pixels to the right needs the camera 2
    // units to the left.
    camera.SetPosition(subject_.Center() + shift - offCenter * Vec2{1, -1} / pixelsPerUnit_);
    const Vec2 origin = camera.WorldToInterface().origin;

    // Keeps a subject that is larger than its cell out of the neighbouring ones.
    renderer.SetClip(cell);
    renderer.FillRect(cell, Color::Hex(0x3f7f7c));
    // One pixel smaller on each side, which leaves the first fill as a border. The line and the
    // tick that follow mark the world's origin.
    renderer.FillRect(cell.Grown(-1), Color::Hex(0x74c4b4));
    renderer.FillRect({{cell.min.x, origin.y}, {cell.max.x, origin.y + 1}}, Color::Hex(0x17605c));
    renderer.FillRect({origin - Vec2{0.5f, 0}, origin + Vec2{0.5f, 6}}, Color::Hex(0x17605c));
    Stage::Get().Draw(renderer);
    renderer.SetClip(std::nullopt);
    if (std::ssize(labels_) == cellsInView_) Paste();
}

void ContactSheet::Paste() {
    const std::string file = scratch_.Path() + "/view.png";
    Renderer::Get().EndFrame();
    Renderer::Get().SaveScreenshot(file);
    cairo_surface_t* view = cairo_image_surface_create_from_png(file.c_str());
    cairo_t* canvas = canvas_.get();
    cairo_set_font_size(canvas, 12);
    for (int i = 0; i < std::ssize(labels_); ++i, ++pasted_) {
        const Vec2 to = cell_ * GridPlace(pasted_, columns_);
        // The view and the sheet can have different numbers of columns. With 5 in view and 8 on
        // the sheet, cell 6 moves from column 1 of row 1 to column 6 of row 0. The whole view is
        // shifted by that difference, and the rectangle lets only this cell through.
        const Vec2 shift = to - PlaceInView(i);
        cairo_set_source_surface(canvas, view, shift.x, shift.y);
        cairo_rectangle(canvas, to.x, to.y, cell_.x, cell_.y);
        cairo_fill(canvas);
        cairo_set_source_rgb(canvas, 0.1, 0.08, 0.19);
        cairo_move_to(canvas, to.x + 4, to.y + kLabelHeight - 3);
        cairo_show_text(canvas, labels_[i].c_str());
        cairo_new_path(canvas);
    }
    cairo_surface_destroy(view);
    labels_.clear();
}

void ContactSheet::Save(const std::string& file) {
    if (!labels_.empty()) Paste();
    if (cairo_surface_write_to_png(cairo_get_target(canvas_.get()), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file);
    }
}

}  // namespace zentrix

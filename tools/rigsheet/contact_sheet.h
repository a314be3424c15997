#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/temp_dir.h"

struct _cairo;  // NOLINT(bugprone-reserved-identifier): the library's own name.

namespace zentrix {

// A grid of labelled pictures of one part of the world, taken by the game's own renderer.
class ContactSheet {
public:
    // `zoom` 1 is the size at which a 1280 x 720 window shows things.
    ContactSheet(const Rect& subject, float zoom, int columns, int rows);

    // Takes the world as it is now into the next cell, with the subject moved by `shift`.
    void Capture(std::string label, Vec2 shift = {});
    void Save(const std::string& file);

private:
    Vec2 PlaceInView(int index) const;
    void Paste();

    Rect subject_;
    float pixelsPerUnit_;
    Vec2 cell_;
    int columns_;
    int columnsInView_;
    int cellsInView_;
    int pasted_ = 0;
    // Of the cells that are drawn but still in the renderer's view, which is read back only when it is full.
    std::vector<std::string> labels_;
    std::unique_ptr<_cairo, void (*)(_cairo*)> canvas_;
    TempDir scratch_;
};

}  // namespace zentrix

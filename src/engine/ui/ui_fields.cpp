#include "engine/core/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zentrix {

// What a template can say about the few views that are resources and not layouts.

void Canvas::ReadFields(Fields& fields) {
    fields.Read("sortOrder", sortOrder);
}

void UiRect::ReadFields(Fields& fields) {
    fields.Read("size", size);
}

void Image::ReadFields(Fields& fields) {
    fields.Read("sprite", sprite);
    fields.Read("color", color);
    fields.Read("blocksInput", blocksInput);
}

void Text::ReadFields(Fields& fields) {
    fields.Read("size", style.size);
    fields.Read("wrap", style.wrap);
    fields.Read("outlined", style.outlined);
    fields.Read("color", color);
}

}  // namespace zentrix

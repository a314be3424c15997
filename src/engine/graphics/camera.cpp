/*
 * Maps world to interface positions and loads the view's size.
 */
#include "engine/graphics/camera.h"

#include "engine/core/fields.h"
#include "engine/graphics/sprite.h"

namespace zentrix {

Affine Camera::WorldToInterface() const {
    const float scale = kInterfaceSize.y / (2 * orthographicSize);
    // The right factor applies first: centre on the camera, then scale, flip y and recentre.
    return Affine::From(kInterfaceSize / 2, 0, {scale, -scale}) * Affine::From(-Position());
}

void Camera::ReadFields(Fields& fields) {
    fields.Read("orthographicSize", orthographicSize);
}

}  // namespace zentrix

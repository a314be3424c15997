/*
 * Holds the kit's singletons and its kept scene objects in two static lists, and ends both in one
 * Release, which then frees the sprite pages.
 */
#include "publisher/kit/global_object.h"

#include "engine/core/world.h"
#include "engine/graphics/sprite_library.h"

namespace zentrix {

void GlobalObjectManager::Retain(std::unique_ptr<IGlobalObject> object) {
    globalObjects_.push_back(std::move(object));
}

void GlobalObjectManager::Retain(SceneObject& object) {
    gameObjects_.emplace_back(&object);
    object.KeepAcrossScenes();
}

void GlobalObjectManager::Release() {
    // GlobalObject::Release clears the static instance pointer before the clear below deletes the
    // object, so a later Instance makes a new one.
    for (const auto& object : globalObjects_) object->Release();
    for (const auto& object : gameObjects_) {
        if (object) object->Destroy();
    }
    globalObjects_.clear();
    gameObjects_.clear();
    ResourcesCleanUp();
}

void GlobalObjectManager::ResourcesCleanUp() {
    if (SpriteLibrary* sprites = Service<SpriteLibrary>::Find()) sprites->ReleasePages();
}

}  // namespace zentrix

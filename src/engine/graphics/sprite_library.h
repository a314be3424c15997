#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_shape.h"

namespace zentrix {

// Every baked sprite, by its name "<atlas>/<sheet>/<id>". It needs no renderer, and its sprites never move or end.
class SpriteLibrary : public Service<SpriteLibrary> {
public:
    // Reads the atlases that the build baked beside the program.
    SpriteLibrary();

    // Throws a ContentError that names the sprite.
    const Sprite& Get(std::string_view name);
    const Sprite* Find(std::string_view name);

    // Frees all pages, at a change of scene; those that the new scene draws come back by themselves.
    void ReleasePages();

private:
    struct Atlas {
        std::deque<TextureShape> shapes;
        std::deque<Texture> textures;
        std::deque<PlainShapes> plains;
        std::map<std::string, Sprite, std::less<>> sprites;
    };

    void Load(const std::string& name, Atlas& atlas) const;

    std::string folder_;
    std::map<std::string, Atlas, std::less<>> atlases_;
};

inline SpriteLibrary& Sprites() {
    return Service<SpriteLibrary>::Get();
}

}  // namespace zentrix

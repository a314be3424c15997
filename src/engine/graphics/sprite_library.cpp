/*
 * Finds sprites by name and reads an atlas's index the first time a name asks for it. Find splits
 * the name, loads the atlas if it is new and looks up the rest; Get and ReadValue turn a miss into
 * an error. Load fills deques and a map, whose elements stay put as they grow, so sprites can
 * point at their textures and plain shapes.
 */
#include "engine/graphics/sprite_library.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/fields.h"

namespace zentrix {
namespace {

Rect ReadRect(const nlohmann::json& numbers) {
    // The index gives a corner and a size: 10, 20, 30, 40 becomes the rectangle from (10, 20) to
    // (40, 60).
    const auto [x, y, width, height] = numbers.get<std::array<float, 4>>();
    return {{x, y}, {x + width, y + height}};
}

// Six numbers a corner: x, y, and red, green, blue and alpha from 0 to 1.
PlainShapes ReadPlain(const nlohmann::json& shapes) {
    PlainShapes plain;
    for (const auto& shape : shapes) {
        const auto numbers = shape.get<std::vector<float>>();
        if (numbers.size() % 6 != 0 || numbers.size() < 18)
            throw std::runtime_error("a plain shape needs three corners");
        for (std::size_t i = 0; i < numbers.size(); i += 6) {
            plain.corners.push_back(
                {{numbers[i], numbers[i + 1]}, {numbers[i + 2], numbers[i + 3], numbers[i + 4], numbers[i + 5]}});
        }
        // Ends count corners over all shapes so far: a triangle and then a quad give 3 and 7.
        plain.ends.push_back(static_cast<std::uint32_t>(plain.corners.size()));
    }
    return plain;
}

}  // namespace

SpriteLibrary::SpriteLibrary() : folder_(Assets::ProgramDir() + "/baked") {}

const Sprite& SpriteLibrary::Get(std::string_view name) {
    const Sprite* sprite = Find(name);
    if (!sprite) throw ContentError(fmt::format("there is no sprite \"{}\"", name));
    return *sprite;
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return nullptr;
    auto atlas = atlases_.find(name.substr(0, slash));
    if (atlas == atlases_.end()) {
        // The entry goes in before loading, so an atlas without an index stays empty and its file
        // is not tried again.
        atlas = atlases_.try_emplace(std::string(name.substr(0, slash))).first;
        Load(atlas->first, atlas->second);
    }
    // Only the first slash splits the name: "a/b/c" is looked up as "b/c" in atlas "a".
    const auto sprite = atlas->second.sprites.find(name.substr(slash + 1));
    return sprite == atlas->second.sprites.end() ? nullptr : &sprite->second;
}

void SpriteLibrary::ReleasePages() {
    for (auto& [name, atlas] : atlases_) {
        // The Texture objects themselves stay, since sprites hold pointers to them.
        for (Texture& texture : atlas.textures) texture.Release();
    }
}

void SpriteLibrary::Load(const std::string& name, Atlas& atlas) const {
    const std::string folder = folder_ + "/" + name;
    std::ifstream file(folder + "/index.json");
    if (!file) return;
    try {
        const nlohmann::json index = nlohmann::json::parse(file);
        std::vector<Texture*> pages;
        for (const auto& page : index.at("pages")) {
            const auto [width, height] = page.at("size").get<std::array<int, 2>>();
            const auto file = [&](std::string_view kind) {
                // The page is pushed last, so the size of `pages` is still the number of the page
                // being read.
                return fmt::format("{}/{}{}.qoi", folder, kind, pages.size());
            };
            const TextureShape* shape = &atlas.shapes.emplace_back(width, height, page.at("cell").get<int>(),
                                                                   page.at("shape").get<std::vector<int>>());
            // The twin comes first because the half and the page both take its address.
            Texture* twin = &atlas.textures.emplace_back(file("silhouette"), width / 2, height / 2);
            Texture* half =
                page.at("halved").get<bool>()
                    ? &atlas.textures.emplace_back(file("half"), width / 2, height / 2, twin, nullptr, shape)
                    : nullptr;
            pages.push_back(&atlas.textures.emplace_back(file("page"), width, height, twin, half, shape));
        }
        for (const auto& [id, entry] : index.at("sprites").items()) {
            Texture* page = pages.at(entry.at("page"));
            // Turns texels into fractions of the page: on a page 1024 wide, texels 512 to 768
            // become u 0.5 to 0.75.
            const Vec2 texel{1 / static_cast<float>(page->Width()), 1 / static_cast<float>(page->Height())};
            const Rect texels = ReadRect(entry.at("texels"));
            const auto [left, top, right, bottom] = entry.at("slice").get<std::array<float, 4>>();
            atlas.sprites[id] = {
                page,
                {texels.min * texel, texels.max * texel},
                ReadRect(entry.at("box")),
                {left, top, right, bottom},
                entry.at("white").get<bool>(),
                entry.contains("plain") ? &atlas.plains.emplace_back(ReadPlain(entry.at("plain"))) : nullptr};
        }
    } catch (const std::exception& error) {
        // Bad JSON, a missing key or a page number out of range all end here, and the message
        // gains the index's path.
        throw ContentError(fmt::format("{}/index.json: {}", folder, error.what()));
    }
}

void ReadValue(Fields& field, const Sprite*& out) {
    out = Sprites().Find(field.Text());
    if (!out) field.Fail(fmt::format("there is no sprite \"{}\"", field.Text()));
}

}  // namespace zentrix

#include "engine/graphics/texture.h"

#include <SDL.h>

#include "engine/graphics/renderer.h"

namespace zentrix {

Texture::Texture(std::string file, int width, int height, Texture* whiteTwin, Texture* half, const TextureShape* shape)
    : file_(std::move(file)), width_(width), height_(height), whiteTwin_(whiteTwin), half_(half), shape_(shape) {}

Texture::~Texture() {
    Release();
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* rgba) {
    if (!handle_) return;
    // What is still waiting in the batch was drawn from the old texels.
    Renderer::Get().FlushIfUsing(*this);
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(handle_, &area, rgba, width * 4);
}

void Texture::Release() {
    // A renderer that has ended has released all its textures, so one that is resident still has its renderer.
    if (handle_) Renderer::Get().Evict(*this);
}

}  // namespace zentrix

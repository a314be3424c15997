#pragma once

#include <cstdint>
#include <string>

struct SDL_Texture;

namespace zentrix {

class TextureShape;

// A picture on the graphics card. Only Renderer touches what is behind it.
class Texture {
public:
    // An image file, read when it is first drawn. `whiteTwin` holds the same shapes in white, for the hit flash;
    // `half` the same picture at half the resolution, for where it is drawn small; `shape` where it has ink, which
    // must outlive this.
    Texture(std::string file, int width, int height, Texture* whiteTwin = nullptr, Texture* half = nullptr,
            const TextureShape* shape = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsResident() const { return handle_ != nullptr; }

    // Writes rows of straight-alpha RGBA bytes into a texture that Renderer::CreateTexture made.
    void Update(int x, int y, int width, int height, const std::uint8_t* rgba);
    // Frees the memory. An image file is read again when it is next drawn.
    void Release();

private:
    friend class Renderer;

    std::string file_;
    int width_;
    int height_;
    Texture* whiteTwin_;
    Texture* half_;
    const TextureShape* shape_;
    SDL_Texture* handle_ = nullptr;
    bool unreadable_ = false;
};

}  // namespace zentrix

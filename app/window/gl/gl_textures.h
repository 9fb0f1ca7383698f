// OpenGL textures for the game's painted textures, uploaded when first drawn
// and again whenever their pixels change.
#pragma once

#include <SDL_opengl.h>

#include <cstdint>
#include <unordered_map>

#include "platform/render/texture.h"

namespace app::window {

// Makes a new texture, bound, smoothly scaled and with this wrap at its edges.
GLuint newTexture(GLint wrap);

class TextureCache {
  public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The texture showing these pixels (the texture must have all of them).
    GLuint of(const platform::Texture& texture);
    // Ends a frame: lets go of the textures not drawn for a while.
    void endFrame();

  private:
    static constexpr long kKeptFrames = 120;
    struct Entry {
        GLuint id = 0;
        std::uint64_t fingerprint = 0;
        long checked = -1;
    };
    std::unordered_map<const platform::Texture*, Entry> entries_;
    long frame_ = 0;
};

} // namespace app::window

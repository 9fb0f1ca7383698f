/*
 * Keeps one GL texture for each platform texture, found by its address. The first request in a
 * frame compares a fingerprint of size and pixels, and uploads them if it is new or changed.
 * endFrame drops long unused entries and advances the frame count that both checks rely on.
 */
#include "app/window/gl/gl_textures.h"

#include <algorithm>
#include <vector>

#include "app/window/surface.h"

namespace app::window {

namespace {
// Rounds to the nearest step: 0.5 gives 128.
std::uint8_t byteOf(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

GLuint newTexture(GLint wrap) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // GL's default minifying filter needs mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

// The GL context must still be current.
TextureCache::~TextureCache() {
    for (auto& [texture, e] : entries_)
        glDeleteTextures(1, &e.id);
}

GLuint TextureCache::of(const platform::Texture& t) {
    Entry& e = entries_[&t];
    // Pixels changed after a frame's first request show in the next frame. Nothing is bound on
    // this path, so callers bind the id themselves.
    if (e.checked == frame_) return e.id;
    e.checked = frame_;
    std::uint64_t key =
        fingerprint(t.pixels.data(), t.pixels.size() * sizeof(platform::Color),
                    fingerprint(&t.width, sizeof t.width) ^ static_cast<std::uint64_t>(t.height));
    if (e.id != 0 && key == e.fingerprint) return e.id;
    e.fingerprint = key;
    if (e.id == 0)
        e.id = newTexture(GL_REPEAT);
    else
        glBindTexture(GL_TEXTURE_2D, e.id);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(t.pixels.size() * 4);
    for (const platform::Color& c : t.pixels)
        rgba.insert(rgba.end(), {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a)});
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Rows run from the bottom, as the first row of a GL texture does.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return e.id;
}

void TextureCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A texture last requested in frame 10 goes at the end of frame 131.
        if (it->second.checked + kKeptFrames < frame_) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

} // namespace app::window

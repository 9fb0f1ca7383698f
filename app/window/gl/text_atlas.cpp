#include "app/window/gl/text_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <iostream>

#include "app/window/gl/gl_textures.h"

namespace app::window {

std::string findFontFile() {
    static const char* const places[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", // Debian, Ubuntu
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
    std::error_code ec;
    for (const char* p : places)
        if (std::filesystem::is_regular_file(p, ec)) return p;
    return {};
}

TextAtlas::TextAtlas() {
    fontPath_ = findFontFile();
    if (fontPath_.empty()) {
        std::cerr << "minigames: no DejaVuSans.ttf found (Debian package fonts-dejavu-core); "
                     "text labels are not drawn\n";
        return;
    }
    if (TTF_Init() != 0) {
        std::cerr << "minigames: the font library did not start (" << TTF_GetError()
                  << "); text labels are not drawn\n";
        fontPath_.clear();
        return;
    }
    ready_ = true;
}

TextAtlas::~TextAtlas() {
    for (auto& [key, t] : texts_)
        glDeleteTextures(1, &t.id);
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

TTF_Font* TextAtlas::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    if (fonts_.size() >= kFontsKept) { // sizes that came and went (a label being scaled)
        for (auto& [size, f] : fonts_)
            if (f) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize); // 72 dots an inch: points are pixels
    if (!f) std::cerr << "minigames: " << fontPath_ << ": " << TTF_GetError() << '\n';
    fonts_[pixelSize] = f;
    return f;
}

const TextTexture* TextAtlas::of(const std::string& text, int pixelSize, int wrapWidth,
                                 platform::TextAlignment alignment) {
    if (!available() || text.empty() || pixelSize < 1) return nullptr;
    auto key = std::make_tuple(text, pixelSize, wrapWidth, static_cast<int>(alignment));
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.used = frame_;
        return it->second.id ? &it->second : nullptr;
    }
    TextTexture& made = texts_[key];
    made.used = frame_;
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, alignment == platform::TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : alignment == platform::TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                             : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(wrapWidth, 1)));
    if (!drawn) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return nullptr;
    made.id = newTexture(GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    // The first row is the top one: the painter draws it so.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    made.width = rgba->w;
    made.height = rgba->h;
    SDL_FreeSurface(rgba);
    return &made;
}

void TextAtlas::endFrame() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used + kKeptFrames < frame_) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

} // namespace app::window

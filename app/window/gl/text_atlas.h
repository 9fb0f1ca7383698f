// Text labels as OpenGL textures: the text drawn in white with SDL2_ttf in
// the DejaVu Sans font (Debian fonts-dejavu-core), wrapped to a width and
// aligned, kept while it is drawn frame after frame. Without the font the
// atlas gives nothing and labels are not drawn (one line on standard error
// says so).
#pragma once

#include <SDL_opengl.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/ui/text_label.h"

typedef struct _TTF_Font TTF_Font;

namespace app::window {

struct TextTexture {
    GLuint id = 0;
    int width = 0, height = 0; // pixels
    long used = -1;
};

class TextAtlas {
  public:
    TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;
    ~TextAtlas();

    bool available() const { return !fontPath_.empty(); }
    // Null when there is no font or the text cannot be drawn.
    const TextTexture* of(const std::string& text, int pixelSize, int wrapWidth,
                          platform::TextAlignment alignment);
    // Ends a frame: lets go of the texts not drawn for a while.
    void endFrame();

  private:
    static constexpr long kKeptFrames = 60;
    static constexpr std::size_t kFontsKept = 24;
    TTF_Font* font(int pixelSize);
    std::string fontPath_;
    bool ready_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int, int>, TextTexture> texts_;
    long frame_ = 0;
};

// The first font file of the known places that exists; empty when none does.
std::string findFontFile();

} // namespace app::window

// Draws a frame's draw list with OpenGL's fixed pipeline (GL 1.x calls on a
// compatibility context: simple and sure under Mesa's software rasteriser).
// The world first, through the camera's matrices, lit by one sun from above
// and in front; then the UI on top, in screen pixels. Outside the game's
// viewport the drawable area is black.
#pragma once

#include "app/window/draw_list.h"
#include "app/window/gl/gl_textures.h"
#include "app/window/gl/text_atlas.h"
#include "app/window/screen_fit.h"
#include "app/window/surface.h"

namespace app::window {

class GlPainter {
  public:
    // Needs the OpenGL context current.
    GlPainter() = default;

    void paint(const DrawList& list, PixelSize drawable, const Viewport& viewport);

  private:
    void paintWorld(const DrawList& list);
    void paintItem(const View& view, const WorldItem& item);
    void paintMesh(const View& view, const WorldItem& item, const MeshItem& mesh);
    void paintSprite(const View& view, const WorldItem& item, const SpriteItem& sprite);
    void paintLine(const View& view, const WorldItem& item, const LineItem& line);
    void paintParticles(const View& view, platform::Color tinted, const ParticlesItem& particles);
    void paintUi(const DrawList& list, const Viewport& viewport);
    void useLook(const Look& look);

    SurfaceCache surfaces_;
    TextureCache textures_;
    TextAtlas text_;
};

} // namespace app::window

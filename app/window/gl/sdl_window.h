// The game's window: SDL2 with an OpenGL context. Portrait, resizable, kept
// at the game's aspect; the mouse is the primary pointer; frames run on real
// time (capped at 1/3 s a frame) at the display's rate; closing it ends the
// run. Its sound device (sdl_audio.h) plays the engine's sounds.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/window/frame_host.h"
#include "app/window/gl/gl_painter.h"
#include "app/window/gl/sdl_audio.h"
#include "app/window/png_file.h"
#include "app/window/pointer_feed.h"
#include "app/window/screen_fit.h"

namespace app::window {

// The longest frame: a slower one (a pause, a hang) counts as this long.
constexpr double kLongestFrame = 1.0 / 3.0;

class SdlWindow : public FrameHost {
  public:
    // Null with the reason when there is no display or no window could be made.
    static std::unique_ptr<SdlWindow> open(std::string& whyNot);
    ~SdlWindow() override;

    bool beginFrame(platform::Engine& engine) override;
    void endFrame(platform::Engine& engine) override;
    bool saveScreenshot(platform::Engine& engine, const std::string& path, std::string& error) override;
    platform::Vec2 screenSize() const override;

    // Draws the engine's frame without showing it; for the benchmark, which
    // waits for the drawing to finish with finish().
    void draw(platform::Engine& engine);
    void finish();

  private:
    SdlWindow() = default;
    RgbImage readPicture();
    void handle(const SDL_Event& event);
    void measure();
    platform::Vec2 screenPoint(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlPainter> painter_;
    std::unique_ptr<SdlAudio> audio_; // none without a device
    PointerFeed pointer_;
    bool closed_ = false;
    PixelSize windowSize_, drawable_;
    Viewport viewport_;
    Uint64 frameStart_ = 0;
    double displayPeriod_ = 1.0 / 60;
};

} // namespace app::window

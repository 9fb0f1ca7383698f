// Where a run's frames are shown and the player's input comes from: the
// window. The frame loop asks it before each frame for the input, the screen
// size and the frame's duration, and after each frame draws. A run without
// one is headless. The window itself lives in app/window/gl/ and is linked
// only into the program, so headless builds and tests need no display.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine.h"

namespace app {

struct Options;

class FrameHost {
  public:
    virtual ~FrameHost() = default;
    // Before a frame: hands the player's input to the engine, sets the screen
    // size and the frame's duration. False once the player has closed it.
    virtual bool beginFrame(platform::Engine& engine) = 0;
    // After a frame: draws it. Drawing only reads the game's state.
    virtual void endFrame(platform::Engine& engine) = 0;
    // Draws the game as it stands and writes that picture to a PNG file.
    // False with the reason in `error`.
    virtual bool saveScreenshot(platform::Engine& engine, const std::string& path, std::string& error) = 0;
    // The game's screen in pixels: the window's drawable size at the game's aspect.
    virtual platform::Vec2 screenSize() const = 0;
};

// Opens the host of a run, or returns null for a headless run with the reason
// in `whyNot` ("no display", ...). A display that is there but fails to give
// a window is worth a line on standard error, which the opener writes.
using FrameHostOpener =
    std::function<std::unique_ptr<FrameHost>(const Options& options, std::string& whyNot)>;

// The program sets the opener of its window; without one every run is headless.
void setFrameHostOpener(FrameHostOpener opener);
// Null with --headless, without an opener, or when the opener finds no
// display. An open host's screen size becomes the engine's at once, so that
// the first scene is laid out for it.
std::unique_ptr<FrameHost> openFrameHost(const Options& options, platform::Engine& engine,
                                         std::string& whyNot);

} // namespace app

// Keeping the game's portrait aspect in a window of any size: the window is
// sized to the aspect, and where it cannot be (a tiled or maximised window)
// the game is drawn in the largest centred rectangle of that aspect, with
// bars beside it. Pointer positions are mapped into that rectangle.
#pragma once

#include "platform/math.h"

namespace app::window {

// The game's shape: width over height, a phone held upright (1080 by 1920).
constexpr float kGameAspect = 1080.0f / 1920.0f;

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

// A rectangle of the drawable area in pixels, origin bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Viewport&) const = default;
};

// The window's first size: as tall as fits in `usable` (the desktop's usable
// area, in window points) with a margin, at most 960 points, of the aspect.
PixelSize initialWindowSize(PixelSize usable, float aspect = kGameAspect);

// The size a resized window is set to so that it keeps the aspect: the side
// the player changed more leads. Equal to `now` when it has the aspect already.
PixelSize keepAspect(PixelSize before, PixelSize now, float aspect = kGameAspect);

// The largest rectangle of the aspect, centred in the drawable area.
Viewport fitAspect(PixelSize drawable, float aspect = kGameAspect);

// A pointer position from the window system (window points, origin top left)
// as a game screen pixel (origin bottom left of the viewport). `window` and
// `drawable` differ on high-density displays.
platform::Vec2 toScreen(platform::Vec2 windowPoint, PixelSize window, PixelSize drawable,
                        const Viewport& viewport);

} // namespace app::window

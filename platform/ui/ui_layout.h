// How UI rectangles are placed on screen, one level of the tree at a time.
// Used by the rectangle queries and by the UI system's walk over a canvas.
#pragma once

#include "platform/math.h"
#include "platform/ui/ui_rect.h"

namespace platform {

class Canvas;
class SceneObject;

// An object's rectangle in its own units (relative to its pivot) and how those
// units map to screen pixels.
struct UiFrame {
    Vec2 origin; // screen pixel of the pivot
    Vec2 pixelsPerUnit{1, 1};
    Vec2 lo, hi; // the rectangle, in units from the pivot
    ScreenRect screen() const;
};

UiFrame canvasFrame(const Canvas& canvas);
// The frame of `child` inside its parent's frame.
UiFrame childFrame(const UiFrame& parent, const SceneObject& child);

} // namespace platform

// How UI rectangles are placed on screen, one level of the tree at a time.
// Used by the rectangle queries and by the UI system's walk over a canvas.
#pragma once

#include <optional>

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
    // Where its children's local positions are measured from, in its units:
    // a rectangle's pivot (0, 0); for a canvas, its centre.
    Vec2 childOrigin;
    ScreenRect screen() const;
};

UiFrame canvasFrame(const Canvas& canvas);
// The frame of an object under a canvas; empty under none.
std::optional<UiFrame> uiFrameOf(const SceneObject& object);
// The point of the parent's frame that `rect`'s anchors and pivot give, the
// one its `position` is measured from, in the parent's units from its pivot.
Vec2 anchorPoint(const UiFrame& parent, const UiRect& rect);
// The frame of `child` inside its parent's frame.
UiFrame childFrame(const UiFrame& parent, const SceneObject& child);

} // namespace platform

// The rectangle of a UI object inside its parent's rectangle: anchors, an
// anchored position, a size added to the anchored span, and a pivot. Screen
// rectangles are in pixels with the origin at the bottom left.
//
// A rectangle placed by its local position (`byLocalPosition`) keeps its
// transform's local x and y at the pivot's offset from the parent
// rectangle's pivot (from the canvas's centre for a canvas's own children),
// in the parent's units: a tween or code that moves the transform moves what
// is drawn and hit at once, and `position` reads the move back at the next
// input stage or frame end (UiPlacement); a change of `position`, or of the
// parent's size, moves the transform there.
#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace platform {

class Canvas;
class SceneObject;

struct ScreenRect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class UiRect : public Component {
  public:
    // Fractions of the parent's rectangle; equal anchors give a fixed size.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The pivot's offset from the anchors' reference point, in canvas units.
    Vec2 position;
    // Added to the span between the anchors, in canvas units.
    Vec2 size{100, 100};
    // The point the rectangle is placed and scaled by, as a fraction of it.
    Vec2 pivot{0.5f, 0.5f};
    // Placed by the transform's local position as well (see above). Off, the
    // transform's position plays no part in the layout and is left as it is.
    bool byLocalPosition = false;

    // Placed by local position: the pivot's offset from the parent's pivot,
    // in the parent's units, for the anchors' reference point `anchorPoint`
    // measured from there: the transform's local x and y when they moved
    // since the last keepInStep, else the reference point plus `position`.
    Vec2 pivotOffset(Vec2 anchorPoint) const;
    // Brings `position` and the transform's local x and y in step; where both
    // moved since the last time, the transform's move wins. Does nothing
    // unless placed by local position and under a canvas.
    void keepInStep();

    // Makes the rectangle `width` canvas units wide and keeps its anchors: the
    // size becomes what, added to the anchored span in the parent's rectangle
    // as it stands now, gives that width. Under no canvas the span counts 0.
    void setWidth(float width);

    // The rectangle on screen; empty when the object is under no canvas.
    std::optional<ScreenRect> screenRect() const;
    bool contains(Vec2 pixel) const;

    void onEnable() override;
    static void describe(Describe<UiRect>& d);

  private:
    // What keepInStep left: the transform's local x, y, `position` and the
    // anchors' reference point; none before the first time.
    bool inStep_ = false;
    Vec2 stepLocal_, stepPosition_, stepAnchor_;
};

// The canvas an object is laid out in: the outermost one among itself and its
// ancestors (a canvas inside another is laid out like any other element).
Canvas* canvasOf(const SceneObject& object);
// The screen rectangle of any object under a canvas: an object without a
// UiRect fills its parent's rectangle. Empty when it is under no canvas.
std::optional<ScreenRect> uiScreenRect(const SceneObject& object);
// The centre of that rectangle (for scripted taps on UI elements).
std::optional<Vec2> uiScreenCentre(const SceneObject& object);
// Screen pixels per canvas unit inside this object's rectangle (the canvas
// scale times the local scales on the way down); (1, 1) under no canvas.
Vec2 uiPixelsPerUnit(const SceneObject& object);

} // namespace platform

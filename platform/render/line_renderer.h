// A line through a list of points, of one width and colour.
#pragma once

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/render/renderer.h"

namespace platform {

class LineRenderer : public Renderer {
  public:
    List<Vec3> positions;
    float width = 0.1f;
    Color color = Color::white();
    // The points are world positions; otherwise they are in the object's own space.
    bool useWorldSpace = true;

    int positionCount() const { return positions.count(); }
    // New points are at the origin.
    void setPositionCount(int count);
    // An index past the end is a MissingObject.
    void setPosition(int index, Vec3 position) { positions[index] = position; }
    Vec3 getPosition(int index) const { return positions[index]; }

    Bounds localBounds() const override;
    static void describe(Describe<LineRenderer>& d);
};

} // namespace platform

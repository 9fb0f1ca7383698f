/*
 * Sizes the line's point list, measures its bounds and names its scene fields.
 */
#include "platform/render/line_renderer.h"

#include "platform/fields.h"
#include "platform/render/mesh.h"
#include "platform/scene_object.h"

namespace platform {

void LineRenderer::setPositionCount(int count) {
    // A negative count empties the list instead of wrapping to a huge size.
    positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

Bounds LineRenderer::localBounds() const {
    // Works on a copy, so converting to local space leaves the stored points alone. With the
    // object at x = 10, unturned and unscaled, a world point at x = 12 is measured at x = 2.
    std::vector<Vec3> points(positions.begin(), positions.end());
    if (useWorldSpace) {
        Mat4 toLocal = transform().worldToLocal();
        for (auto& p : points)
            p = toLocal.transformPoint(p);
    }
    return boundsOf(points);
}

void LineRenderer::describe(Describe<LineRenderer>& d) {
    d.base<Renderer>()
        .field("positions", &LineRenderer::positions)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color)
        .field("useWorldSpace", &LineRenderer::useWorldSpace);
}

} // namespace platform

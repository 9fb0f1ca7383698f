// Texture coordinates of a mesh, which carries none of its own: a point
// projects onto the plane of the two longest sides of the box around the
// mesh's vertices, the box's low corner at (0, 0) and its far corner at
// (1, 1), so a quad or a plane gets the usual 0..1 square. The window draws
// with these coordinates and texture painting paints through them, so a
// painted texel shows where it was painted.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/render/mesh.h"

namespace platform {

class PlanarProjection {
  public:
    explicit PlanarProjection(const Bounds& box);
    static PlanarProjection of(const std::vector<Vec3>& vertices) {
        return PlanarProjection(boundsOf(vertices));
    }

    // The texture coordinate of a point in the mesh's own space.
    Vec2 at(Vec3 p) const;

  private:
    int u_ = 0, v_ = 1; // the axes the coordinates follow
    Vec3 low_;
    float spanU_ = 1, spanV_ = 1;
};

} // namespace platform

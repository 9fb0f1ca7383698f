/*
 * Maps mesh points to texture coordinates by dropping the box's shortest axis and scaling the
 * other two.
 */
#include "platform/render/planar_projection.h"

#include <algorithm>

namespace platform {

namespace {
float axis(Vec3 p, int i) {
    return i == 0 ? p.x : i == 1 ? p.y : p.z;
}
} // namespace

// A box of size (2, 3, 1) drops z, so u follows x and v follows y. On a tie the earlier axis is
// dropped: a cube loses x and gets u from z, v from y.
PlanarProjection::PlanarProjection(const Bounds& box) {
    float size[3] = {box.size.x, box.size.y, box.size.z};
    int shortest = 0;
    for (int i = 1; i < 3; ++i)
        if (size[i] < size[shortest]) shortest = i;
    u_ = shortest == 0 ? 2 : 0;
    v_ = shortest == 1 ? 2 : 1;
    low_ = box.min();
    // The floor keeps at() from dividing by zero when the box has no width along a kept axis.
    spanU_ = std::max(axis(box.size, u_), 1e-6f);
    spanV_ = std::max(axis(box.size, v_), 1e-6f);
}

Vec2 PlanarProjection::at(Vec3 p) const {
    return {(axis(p, u_) - axis(low_, u_)) / spanU_, (axis(p, v_) - axis(low_, v_)) / spanV_};
}

} // namespace platform

// A 2D collider shaped by one convex polygon, its points in order around it
// (either way), in the object's own axes. Points may be rewritten at any
// time; the world reshapes the collider before the next step or query.
//
// Scene fields: "points" (a unit square: [[-0.5,-0.5],[0.5,-0.5],[0.5,0.5],[-0.5,0.5]]),
// and the 2D collider fields.
#pragma once

#include "platform/handle.h"
#include "platform/physics/collider_2d.h"

namespace platform {

class PolygonCollider2D : public Collider2D {
  public:
    List<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    std::vector<std::vector<Vec2>> polygons() const override;
    static void describe(Describe<PolygonCollider2D>& d);
};

} // namespace platform

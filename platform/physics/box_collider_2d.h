// A 2D box collider around the object's origin (plus the offset).
//
// Scene fields: "size" ([1, 1]), and the 2D collider fields.
#pragma once

#include "platform/physics/collider_2d.h"

namespace platform {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    std::vector<std::vector<Vec2>> polygons() const override;
    static void describe(Describe<BoxCollider2D>& d);
};

} // namespace platform

// A capsule collider: a cylinder with half-sphere ends along one axis.
// Added to an object with a MeshFilter, it fits the mesh's bounds unless a
// size or centre was given.
//
// Scene fields: "radius" (0.5), "height" (2, end to end, at least 2·radius),
// "direction" (1: 0 x, 1 y, 2 z), "center" ([0, 0, 0]), and "isTrigger".
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
    Vec3 center;

    ColliderShape shape() const override;
    static void describe(Describe<CapsuleCollider>& d);

  protected:
    void fitToMesh() override;
};

} // namespace platform

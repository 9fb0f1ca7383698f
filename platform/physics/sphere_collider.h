// A sphere collider. Added to an object with a MeshFilter, it fits the mesh's
// bounds (radius: half the largest side) unless a radius or centre was given.
//
// Scene fields: "radius" (0.5), "center" ([0, 0, 0]), and "isTrigger".
// The radius is scaled by the largest component of the object's lossy scale.
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    Vec3 center;

    ColliderShape shape() const override;
    static void describe(Describe<SphereCollider>& d);

  protected:
    void fitToMesh() override;
};

} // namespace platform

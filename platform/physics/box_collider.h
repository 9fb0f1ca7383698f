// A box collider. Unless a size or centre was given (scene file or copy), it
// fits the object's shape as it stands when the collider is created: the
// MeshFilter's mesh, else the skinned mesh with its current blend-shape
// weights, else the sprite's rectangle (a depth of 0).
//
// Scene fields: "size" ([1, 1, 1]), "center" ([0, 0, 0]), and "isTrigger".
// Both are in the object's own axes and scaled by its lossy scale.
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class BoxCollider : public Collider {
  public:
    Vec3 size{1, 1, 1};
    Vec3 center;

    ColliderShape shape() const override;
    static void describe(Describe<BoxCollider>& d);

  protected:
    void fitToMesh() override;
};

} // namespace platform

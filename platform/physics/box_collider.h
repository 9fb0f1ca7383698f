// A box collider. Added to an object with a MeshFilter, it fits the mesh's
// bounds unless a size or centre was given (scene file or copy).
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

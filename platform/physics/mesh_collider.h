// A collider shaped by a mesh. Without a mesh of its own it takes the mesh
// of its object's MeshFilter when added. On a body it is always convex (the
// hull of the vertices); a static mesh collider uses the triangles unless
// "convex" is set. Setting `mesh` to another mesh reshapes it at the next step.
//
// Scene fields: "mesh" (an asset name), "convex" (false), and "isTrigger".
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class Mesh;

class MeshCollider : public Collider {
  public:
    Mesh* mesh = nullptr;
    bool convex = false;

    ColliderShape shape() const override;
    static void describe(Describe<MeshCollider>& d);

  protected:
    void fitToMesh() override;
};

} // namespace platform

// A mesh with blend shapes, drawn with the weights this renderer holds. A
// weight of 100 moves each vertex by its shape's full delta; weights are kept
// as set, also outside 0..100.
#pragma once

#include <vector>

#include "platform/handle.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace platform {

class SkinnedMeshRenderer : public Renderer {
  public:
    Mesh* sharedMesh = nullptr;

    // A shape index outside the mesh's shapes, or no mesh, is a MissingObject.
    float getBlendShapeWeight(int index) const;
    void setBlendShapeWeight(int index, float weight);
    int blendShapeCount() const;

    // The mesh's vertices moved by the weighted shapes.
    std::vector<Vec3> blendedVertices() const;
    // Writes the current shape into `out`: blended vertices, the same
    // triangles, no blend shapes.
    void bakeMesh(Mesh& out) const;

    Bounds localBounds() const override;
    static void describe(Describe<SkinnedMeshRenderer>& d);

  private:
    void checkIndex(int index) const;
    List<float> weights_; // by shape index; missing entries are 0
};

} // namespace platform

/*
 * Blends a mesh's vertices by the weights held here and leaves the shared mesh itself unchanged.
 * blendedVertices does the work from the current mesh and weights at every call, with nothing
 * cached, and both bakeMesh and localBounds build on it. The weight list may be shorter or longer
 * than the mesh's list of shapes, so the readers allow for both.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include "platform/fields.h"

namespace platform {

int SkinnedMeshRenderer::blendShapeCount() const {
    return sharedMesh ? static_cast<int>(sharedMesh->blendShapes.size()) : 0;
}

// Checks against the mesh's shapes, not against weights_, which may hold fewer entries.
void SkinnedMeshRenderer::checkIndex(int index) const {
    if (!sharedMesh) throw MissingObject("skinned mesh renderer on " + object().path() + " has no mesh");
    if (index < 0 || index >= blendShapeCount())
        throw MissingObject("blend shape " + std::to_string(index) + " is not on mesh \"" + sharedMesh->name +
                            "\" (" + std::to_string(blendShapeCount()) + " shapes)");
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    checkIndex(index);
    return index < weights_.count() ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    checkIndex(index);
    // Grows just far enough: setting index 3 in an empty list makes four entries, the first three
    // 0.
    if (index >= weights_.count()) weights_.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    weights_[index] = weight;
}

std::vector<Vec3> SkinnedMeshRenderer::blendedVertices() const {
    if (!sharedMesh) return {};
    std::vector<Vec3> out = sharedMesh->vertices;
    // The mesh can be swapped after weights were set, so with five weights and three shapes only
    // the first three weights count.
    int shapes = std::min(weights_.count(), blendShapeCount());
    for (int s = 0; s < shapes; ++s) {
        // A weight of 50 gives 0.5, half of the delta.
        float w = weights_[s] / 100.0f;
        if (w == 0) continue;
        const auto& deltas = sharedMesh->blendShapes[static_cast<std::size_t>(s)].deltas;
        // Vertices beyond the end of a shape's deltas stay where they are.
        for (std::size_t i = 0; i < out.size() && i < deltas.size(); ++i)
            out[i] += deltas[i] * w;
    }
    return out;
}

void SkinnedMeshRenderer::bakeMesh(Mesh& out) const {
    out.vertices = blendedVertices();
    out.indices = sharedMesh ? sharedMesh->indices : std::vector<unsigned>{};
    out.parts = sharedMesh ? sharedMesh->parts : std::vector<MeshPart>{};
    // The shapes are already in the vertices; keeping them would let them be applied a second
    // time.
    out.blendShapes.clear();
}

Bounds SkinnedMeshRenderer::localBounds() const {
    return boundsOf(blendedVertices());
}

void SkinnedMeshRenderer::describe(Describe<SkinnedMeshRenderer>& d) {
    d.base<Renderer>()
        .field("mesh", &SkinnedMeshRenderer::sharedMesh)
        .field("blendShapeWeights", &SkinnedMeshRenderer::weights_);
}

} // namespace platform

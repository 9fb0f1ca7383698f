// A mesh as the window draws it: one corner after another, three a triangle,
// each with a normal for lighting and a texture coordinate. Meshes carry no
// normals or coordinates of their own, so they are made here: a corner's
// normal averages the faces around its vertex that bend less than a crease
// angle from its own face (a sphere looks round, a cube keeps its edges), and
// texture coordinates are the planar projection (platform/render/), which
// texture painting paints through.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/render/mesh.h" // the parts' default argument needs the whole type

namespace app::window {

// A mesh part's triangles in a surface.
struct SurfacePart {
    int firstTriangle = 0;
    int triangleCount = 0;
};

struct Surface {
    std::vector<platform::Vec3> positions; // three a triangle
    std::vector<platform::Vec3> normals;   // unit length, one a corner
    std::vector<float> uvs;                // two a corner
    std::vector<SurfacePart> parts;        // one a mesh part, in order
    int triangleCount() const { return static_cast<int>(positions.size() / 3); }
    // The triangles of part `part`; none for a part the surface does not have.
    SurfacePart part(int part) const;
};

// Triangles with an index past the vertices are left out. Each part of the
// mesh (see platform::Mesh) becomes a run of the surface's triangles; without
// parts the indices are one part.
void buildSurface(const std::vector<platform::Vec3>& vertices, const std::vector<unsigned>& indices,
                  Surface& out, const std::vector<platform::MeshPart>& parts = {});

// Surfaces of meshes, made once and made again when a mesh's vertices or
// triangles have changed since the last frame; a mesh is checked once a
// frame however often it is drawn. Other vertices (a skinned mesh's, moved
// by its weights) with a mesh's triangles and parts are made each time into
// one reused surface.
class SurfaceCache {
  public:
    const Surface& of(const platform::Mesh& mesh);
    const Surface& of(const std::vector<platform::Vec3>& vertices, const platform::Mesh& shape);
    // Ends a frame: forgets the meshes not drawn for a while.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

  private:
    static constexpr long kKeptFrames = 120;
    struct Entry {
        std::uint64_t fingerprint = 0;
        Surface surface;
        long checked = -1; // the frame it was last checked in
        bool fresh = false;
    };
    std::unordered_map<const platform::Mesh*, Entry> entries_;
    Surface scratch_;
    long frame_ = 0;
};

// A quick digest of raw bytes (FNV-1a over 64-bit words), to notice changed data.
std::uint64_t fingerprint(const void* data, std::size_t bytes, std::uint64_t seed = 14695981039346656037ull);

} // namespace app::window

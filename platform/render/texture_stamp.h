// One stamp of a sphere into a texture, through a mesh's triangles: a small
// rasteriser in texture space. Only the triangles whose bounds reach the
// sphere are rasterised, each over the texels its part inside the sphere can
// cover; a texel is painted when the surface point at its centre lies within
// the radius. Coordinates past 0..1 (a texture offset or scale) wrap, as the
// window repeats the texture.
#pragma once

#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/render/paint_blend.h"

namespace platform {

class Texture;

struct StampSurface {
    const std::vector<Vec3>& vertices;   // in the mesh's own space
    std::span<const unsigned> triangles; // three indices a triangle
    Mat4 toWorld;
    Vec2 offset{0, 0}, scale{1, 1}; // the material's, applied as the window applies them
};

// `into` must hold width x height pixels.
void stampSphere(const StampSurface& surface, Texture& into, Vec3 centre, float radius,
                 const PaintBlend& blend);

} // namespace platform

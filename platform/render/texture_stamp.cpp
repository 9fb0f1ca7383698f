#include "platform/render/texture_stamp.h"

#include <algorithm>
#include <cmath>

#include "platform/render/planar_projection.h"
#include "platform/render/texture.h"

namespace platform {

namespace {

// Past this many repeats of the texture across one triangle a stamp paints
// no further (a texture scale in the thousands).
constexpr float kMostRepeats = 4;
// Texture coordinates past this are not painted (a scale or offset far out of
// the ordinary), so texel numbers stay well inside an int.
constexpr float kFarthest = 1e4f;

struct Box2 {
    Vec2 lo, hi;
};

Vec3 min3(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vec3 max3(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

int wrapped(int i, int size) {
    int r = i % size;
    return r < 0 ? r + size : r;
}

// One triangle: world corners and drawn texture coordinates.
struct Triangle {
    Vec3 p0, e1, e2; // corner and edges in the world
    Vec2 t0, d1, d2; // the same in texture coordinates
};

// The texture coordinates the sphere's slice through the triangle's plane
// can reach: the plane's affine map from the world to texture coordinates
// moves the centre, and stretches the radius by each coordinate's gradient.
Box2 reach(const Triangle& t, Vec3 centre, float radius, bool& flat) {
    float g00 = dot(t.e1, t.e1), g01 = dot(t.e1, t.e2), g11 = dot(t.e2, t.e2);
    float det = g00 * g11 - g01 * g01;
    flat = !(det > 1e-20f);
    if (flat) return {};
    // Rows that give the edge weights (a, b) of a world offset in the plane.
    Vec3 ra = (t.e1 * g11 - t.e2 * g01) * (1 / det);
    Vec3 rb = (t.e2 * g00 - t.e1 * g01) * (1 / det);
    Vec3 q = centre - t.p0;
    float a = dot(ra, q), b = dot(rb, q);
    Vec2 mid = t.t0 + t.d1 * a + t.d2 * b;
    Vec3 gu = ra * t.d1.x + rb * t.d2.x, gv = ra * t.d1.y + rb * t.d2.y;
    Vec2 half{radius * gu.length(), radius * gv.length()};
    return {mid - half, mid + half};
}

void rasterise(const Triangle& t, Texture& into, Vec3 centre, float radius, const PaintBlend& blend) {
    float det = t.d1.x * t.d2.y - t.d1.y * t.d2.x;
    if (std::fabs(det) < 1e-12f) return; // seen edge-on by the projection
    bool flat = false;
    Box2 sphere = reach(t, centre, radius, flat);
    if (flat) return;
    Vec2 c1 = t.t0 + t.d1, c2 = t.t0 + t.d2;
    Box2 tri{{std::min({t.t0.x, c1.x, c2.x}), std::min({t.t0.y, c1.y, c2.y})},
             {std::max({t.t0.x, c1.x, c2.x}), std::max({t.t0.y, c1.y, c2.y})}};
    Vec2 lo{std::max(tri.lo.x, sphere.lo.x), std::max(tri.lo.y, sphere.lo.y)};
    Vec2 hi{std::min(tri.hi.x, sphere.hi.x), std::min(tri.hi.y, sphere.hi.y)};
    if (!(lo.x <= hi.x && lo.y <= hi.y)) return;
    if (std::fabs(lo.x) > kFarthest || std::fabs(lo.y) > kFarthest) return;
    const int w = into.width, h = into.height;
    hi.x = std::min(hi.x, lo.x + kMostRepeats);
    hi.y = std::min(hi.y, lo.y + kMostRepeats);
    // Texel i's centre sits at (i + 0.5) / w.
    int x0 = static_cast<int>(std::ceil(lo.x * w - 0.5f)), x1 = static_cast<int>(std::floor(hi.x * w - 0.5f));
    int y0 = static_cast<int>(std::ceil(lo.y * h - 0.5f)), y1 = static_cast<int>(std::floor(hi.y * h - 0.5f));
    const float r2 = radius * radius;
    constexpr float kEdge = 1e-5f; // texel centres on a shared edge are painted by both triangles
    for (int y = y0; y <= y1; ++y) {
        float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = x0; x <= x1; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            Vec2 d{u - t.t0.x, v - t.t0.y};
            float a = (d.x * t.d2.y - d.y * t.d2.x) / det;
            float b = (t.d1.x * d.y - t.d1.y * d.x) / det;
            if (a < -kEdge || b < -kEdge || a + b > 1 + kEdge) continue;
            Vec3 p = t.p0 + t.e1 * a + t.e2 * b;
            if ((p - centre).lengthSquared() > r2) continue;
            int wx = wrapped(x, w), wy = wrapped(y, h);
            Vec2 at{(static_cast<float>(wx) + 0.5f) / static_cast<float>(w),
                    (static_cast<float>(wy) + 0.5f) / static_cast<float>(h)};
            into.pixels[static_cast<std::size_t>(wy) * static_cast<std::size_t>(w) +
                        static_cast<std::size_t>(wx)] = blend.at(at);
        }
    }
}

} // namespace

void stampSphere(const StampSurface& s, Texture& into, Vec3 centre, float radius, const PaintBlend& blend) {
    if (!(radius > 0) || !std::isfinite(radius) || into.width <= 0 || into.height <= 0) return;
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(centre.z)) return;
    const auto projection = PlanarProjection::of(s.vertices);
    const std::size_t n = s.vertices.size();
    const Vec3 reachLo = centre - Vec3{radius, radius, radius},
               reachHi = centre + Vec3{radius, radius, radius};
    auto drawn = [&](Vec3 local) {
        Vec2 uv = projection.at(local);
        return Vec2{s.offset.x + uv.x * s.scale.x, s.offset.y + uv.y * s.scale.y};
    };
    for (std::size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
        unsigned i0 = s.triangles[i], i1 = s.triangles[i + 1], i2 = s.triangles[i + 2];
        if (i0 >= n || i1 >= n || i2 >= n) continue;
        Vec3 a = s.toWorld.transformPoint(s.vertices[i0]);
        Vec3 b = s.toWorld.transformPoint(s.vertices[i1]);
        Vec3 c = s.toWorld.transformPoint(s.vertices[i2]);
        Vec3 lo = min3(a, min3(b, c)), hi = max3(a, max3(b, c));
        if (lo.x > reachHi.x || lo.y > reachHi.y || lo.z > reachHi.z || hi.x < reachLo.x ||
            hi.y < reachLo.y || hi.z < reachLo.z)
            continue;
        Vec2 ta = drawn(s.vertices[i0]);
        rasterise({a, b - a, c - a, ta, drawn(s.vertices[i1]) - ta, drawn(s.vertices[i2]) - ta}, into, centre,
                  radius, blend);
    }
}

} // namespace platform

#include "platform/render/shards.h"

#include <voro++.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// The cells' faces on the solid's surface carry this neighbour id (voro++
// numbers the container's own walls -1 to -6; every negative id is outside).
constexpr int kSurfaceId = -7;
constexpr int kSeedTries = 100000;

struct D3 {
    double x = 0, y = 0, z = 0;
    D3 operator+(D3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    D3 operator-(D3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    D3 operator*(double s) const { return {x * s, y * s, z * s}; }
    double dot(D3 o) const { return x * o.x + y * o.y + z * o.z; }
    D3 cross(D3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
};

// The half-space n·p <= d.
struct Plane {
    D3 n;
    double d;
};

// The solid as the intersection of its face planes.
class Solid {
  public:
    explicit Solid(std::vector<Plane> planes) : planes_(std::move(planes)) {}

    // Inside every plane by at least `margin`.
    bool inside(D3 p, double margin) const {
        for (const Plane& pl : planes_)
            if (pl.n.dot(p) > pl.d - margin) return false;
        return true;
    }

    // Cuts a computed cell of the point `at` down to the solid. A cell's
    // coordinates are relative to its point: the plane n·(p + at) <= d is
    // n·p <= d - n·at, which voro++ takes as twice that distance. The finished
    // cell is cut, rather than every cell being shaped by the planes before
    // its neighbours shape it, so that most planes pass clear of the small
    // cell and are skipped without a cut.
    bool cut(voro::voronoicell_neighbor& c, D3 at) const {
        std::vector<double> corners;
        c.vertices(corners);
        double reach = 0;
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            reach = std::max(reach, D3{corners[i], corners[i + 1], corners[i + 2]}.length());
        for (const Plane& pl : planes_) {
            double gap = pl.d - pl.n.dot(at);
            if (gap > reach) continue;
            if (!c.nplane(pl.n.x, pl.n.y, pl.n.z, 2 * gap, kSurfaceId)) return false;
        }
        return true;
    }

  private:
    std::vector<Plane> planes_;
};

// One plane a face of the solid, facing away from its middle; the two
// triangles of a flat quad give one plane.
std::vector<Plane> facePlanes(const std::vector<D3>& v, const std::vector<unsigned>& indices, D3 middle,
                              double size) {
    std::vector<Plane> planes;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= v.size() || indices[i + 1] >= v.size() || indices[i + 2] >= v.size()) continue;
        D3 a = v[indices[i]], b = v[indices[i + 1]], c = v[indices[i + 2]];
        D3 n = (b - a).cross(c - a);
        double len = n.length();
        if (len < 1e-12 * size * size) continue; // a degenerate triangle, as at a sphere's poles
        n = n * (1 / len);
        double d = n.dot(a);
        if (n.dot(middle) > d) {
            n = n * -1;
            d = -d;
        }
        bool known = std::any_of(planes.begin(), planes.end(), [&](const Plane& p) {
            return p.n.dot(n) > 1 - 1e-9 && std::fabs(p.d - d) < 1e-9 * size;
        });
        if (!known) planes.push_back({n, d});
    }
    return planes;
}

// The mesh of one computed cell, about its centroid. Each face is a convex
// polygon, fanned into triangles wound as the primitives are: (b - a) x (c - a)
// points out of the cell.
Shard shardOf(voro::voronoicell_neighbor& cell, D3 at) {
    std::vector<double> corners;
    cell.vertices(at.x, at.y, at.z, corners);
    double cx, cy, cz;
    cell.centroid(cx, cy, cz);
    D3 centre = at + D3{cx, cy, cz};
    std::vector<int> faces, neighbours;
    cell.face_vertices(faces);
    cell.neighbors(neighbours);

    auto corner = [&](int k) {
        auto i = static_cast<std::size_t>(k) * 3;
        return D3{corners[i], corners[i + 1], corners[i + 2]};
    };
    std::array<std::vector<unsigned>, 2> lists; // inner, outer
    std::size_t face = 0;
    for (std::size_t i = 0; i < faces.size(); i += static_cast<std::size_t>(faces[i]) + 1, ++face) {
        auto n = static_cast<std::size_t>(faces[i]);
        std::vector<unsigned> ring(faces.begin() + static_cast<long>(i) + 1,
                                   faces.begin() + static_cast<long>(i + 1 + n));
        // Newell's normal against the way out of the cell.
        D3 normal, middle;
        for (std::size_t k = 0; k < n; ++k) {
            D3 p = corner(static_cast<int>(ring[k])), q = corner(static_cast<int>(ring[(k + 1) % n]));
            normal =
                normal + D3{(p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x), (p.x - q.x) * (p.y + q.y)};
            middle = middle + p;
        }
        middle = middle * (1.0 / static_cast<double>(n));
        if (normal.dot(middle - centre) < 0) std::reverse(ring.begin(), ring.end());
        bool outer = face < neighbours.size() && neighbours[face] < 0;
        auto& list = lists[outer ? 1 : 0];
        for (std::size_t k = 1; k + 1 < n; ++k)
            list.insert(list.end(), {ring[0], ring[k], ring[k + 1]});
    }

    Shard shard;
    shard.mesh = std::make_unique<Mesh>();
    shard.centre = {static_cast<float>(centre.x), static_cast<float>(centre.y), static_cast<float>(centre.z)};
    for (std::size_t k = 0; k * 3 < corners.size(); ++k) {
        D3 p = corner(static_cast<int>(k)) - centre;
        shard.mesh->vertices.push_back(
            {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
    }
    shard.mesh->setParts({lists[0], lists[1]});
    return shard;
}

} // namespace

std::vector<Shard> splitIntoShards(const Mesh& solid, Vec3 scale, int count, std::uint32_t seed) {
    if (count < 1 || count > kMaxShards)
        throw std::invalid_argument("a split makes 1 to " + std::to_string(kMaxShards) + " shards, not " +
                                    std::to_string(count));
    std::vector<D3> v;
    for (Vec3 p : solid.vertices)
        v.push_back({static_cast<double>(p.x) * scale.x, static_cast<double>(p.y) * scale.y,
                     static_cast<double>(p.z) * scale.z});
    if (v.empty()) throw std::invalid_argument("the solid has no vertices");
    D3 lo = v[0], hi = v[0], middle;
    for (D3 p : v) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        middle = middle + p;
    }
    middle = middle * (1.0 / static_cast<double>(v.size()));
    D3 extent = hi - lo;
    double size = std::max({extent.x, extent.y, extent.z});
    double thinnest = std::min({extent.x, extent.y, extent.z});
    std::vector<Plane> planes = facePlanes(v, solid.indices, middle, size);
    if (!(thinnest > 1e-6 * std::max(size, 1.0)) || planes.size() < 4)
        throw std::invalid_argument("the solid encloses no volume");
    Solid shape(std::move(planes));

    // A box a little larger than the solid, so that only the solid's faces bound the cells.
    D3 pad = extent * 0.01;
    lo = lo - pad;
    hi = hi + pad;
    int blocks = std::max(1, static_cast<int>(std::cbrt(count / 5.0)));
    voro::container box(lo.x, hi.x, lo.y, hi.y, lo.z, hi.z, blocks, blocks, blocks, false, false, false, 8);

    // Points drawn evenly in the box until they fall inside the solid.
    std::mt19937 random(seed);
    auto unit = [&random] { return static_cast<double>(random()) / 4294967296.0; };
    std::vector<D3> points;
    for (int k = 0; k < count; ++k) {
        int tries = 0;
        for (;;) {
            D3 p{lo.x + unit() * (hi.x - lo.x), lo.y + unit() * (hi.y - lo.y), lo.z + unit() * (hi.z - lo.z)};
            bool apart = std::none_of(points.begin(), points.end(),
                                      [&](D3 q) { return (p - q).length() < 1e-3 * size; });
            if (shape.inside(p, 1e-3 * size) && apart) {
                points.push_back(p);
                box.put(k, p.x, p.y, p.z);
                break;
            }
            if (++tries == kSeedTries) throw std::invalid_argument("no room inside the solid for the shards");
        }
    }

    std::vector<Shard> shards(static_cast<std::size_t>(count));
    voro::c_loop_all cells(box);
    voro::voronoicell_neighbor cell;
    if (cells.start()) do {
            if (!box.compute_cell(cell, cells)) continue;
            double x, y, z;
            cells.pos(x, y, z);
            if (!shape.cut(cell, {x, y, z})) continue;
            shards[static_cast<std::size_t>(cells.pid())] = shardOf(cell, {x, y, z});
        } while (cells.inc());
    for (std::size_t k = 0; k < shards.size(); ++k)
        if (!shards[k].mesh) throw std::invalid_argument("shard " + std::to_string(k) + " came out empty");
    return shards;
}

} // namespace platform

#include "app/window/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/render/mesh.h"
#include "platform/render/planar_projection.h"

namespace app::window {

using platform::Vec3;

namespace {

constexpr float kCreaseCos = 0.5f; // faces bending more than 60 degrees keep an edge

struct Face {
    unsigned v[3];
    Vec3 weighted; // the cross product: its length is twice the face's area
    Vec3 unit;
};

} // namespace

SurfacePart Surface::part(int index) const {
    if (index < 0 || index >= static_cast<int>(parts.size())) return {};
    return parts[static_cast<std::size_t>(index)];
}

void buildSurface(const std::vector<Vec3>& vertices, const std::vector<unsigned>& indices, Surface& out,
                  const std::vector<platform::MeshPart>& parts) {
    out.positions.clear();
    out.normals.clear();
    out.uvs.clear();
    out.parts.clear();
    const std::size_t n = vertices.size();
    std::vector<Face> faces;
    faces.reserve(indices.size() / 3);
    auto addFaces = [&](std::span<const unsigned> run) {
        SurfacePart part{static_cast<int>(faces.size()), 0};
        for (std::size_t i = 0; i + 2 < run.size(); i += 3) {
            Face f{{run[i], run[i + 1], run[i + 2]}, {}, {}};
            if (f.v[0] >= n || f.v[1] >= n || f.v[2] >= n) continue;
            const Vec3 &a = vertices[f.v[0]], &b = vertices[f.v[1]], &c = vertices[f.v[2]];
            f.weighted = platform::cross(b - a, c - a);
            f.unit = f.weighted.normalized();
            faces.push_back(f);
            ++part.triangleCount;
        }
        out.parts.push_back(part);
    };
    if (parts.empty())
        addFaces(indices);
    else
        for (const platform::MeshPart& p : parts)
            addFaces(platform::partOf(indices, p));

    // The faces around each vertex, as ranges of one list.
    std::vector<unsigned> start(n + 1, 0);
    for (const Face& f : faces)
        for (unsigned v : f.v)
            ++start[v + 1];
    for (std::size_t i = 0; i < n; ++i)
        start[i + 1] += start[i];
    std::vector<unsigned> around(start[n]);
    std::vector<unsigned> fill(start.begin(), start.end() - 1);
    for (std::size_t fi = 0; fi < faces.size(); ++fi)
        for (unsigned v : faces[fi].v)
            around[fill[v]++] = static_cast<unsigned>(fi);

    const auto projection = platform::PlanarProjection::of(vertices);

    out.positions.reserve(faces.size() * 3);
    out.normals.reserve(faces.size() * 3);
    out.uvs.reserve(faces.size() * 6);
    for (const Face& f : faces) {
        for (unsigned corner : f.v) {
            Vec3 sum;
            for (unsigned k = start[corner]; k < start[corner + 1]; ++k) {
                const Face& g = faces[around[k]];
                if (platform::dot(g.unit, f.unit) >= kCreaseCos) sum += g.weighted;
            }
            Vec3 normal = sum.normalized();
            if (normal.lengthSquared() == 0) normal = f.unit;
            const Vec3& p = vertices[corner];
            out.positions.push_back(p);
            out.normals.push_back(normal);
            platform::Vec2 uv = projection.at(p);
            out.uvs.push_back(uv.x);
            out.uvs.push_back(uv.y);
        }
    }
}

std::uint64_t fingerprint(const void* data, std::size_t bytes, std::uint64_t seed) {
    auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t h = seed ^ bytes;
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 1099511628211ull;
        h ^= h >> 29;
    }
    for (; i < bytes; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

const Surface& SurfaceCache::of(const platform::Mesh& mesh) {
    auto found = entries_.find(&mesh);
    if (found != entries_.end() && found->second.checked == frame_) return found->second.surface;
    std::uint64_t key = fingerprint(mesh.vertices.data(), mesh.vertices.size() * sizeof(Vec3));
    key = fingerprint(mesh.indices.data(), mesh.indices.size() * sizeof(unsigned), key);
    key = fingerprint(mesh.parts.data(), mesh.parts.size() * sizeof(platform::MeshPart), key);
    Entry& e = entries_[&mesh];
    if (!e.fresh || e.fingerprint != key) buildSurface(mesh.vertices, mesh.indices, e.surface, mesh.parts);
    e.fingerprint = key;
    e.fresh = true;
    e.checked = frame_;
    return e.surface;
}

const Surface& SurfaceCache::of(const std::vector<Vec3>& vertices, const platform::Mesh& shape) {
    buildSurface(vertices, shape.indices, scratch_, shape.parts);
    return scratch_;
}

void SurfaceCache::endFrame() {
    std::erase_if(entries_, [&](const auto& kv) { return kv.second.checked + kKeptFrames < frame_; });
    ++frame_;
}

} // namespace app::window

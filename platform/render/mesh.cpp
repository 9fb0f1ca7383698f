/*
 * Measures meshes, divides their index lists into parts and builds the primitive shapes. Triangles
 * are runs of three indices into the vertex list, and a part is a range of that index list.
 * Primitives are generated on first request from boxes, turned profiles or fixed corners, then
 * handed to the asset library, and later requests for that kind return the same mesh. A change to
 * a primitive therefore shows on each object that uses it.
 */
#include "platform/render/mesh.h"

#include <map>
#include <stdexcept>

#include "platform/fields.h"

namespace platform {

Bounds boundsOf(const std::vector<Vec3>& points) {
    // Needed because points[0] is read next; no points give a box of size zero at the origin.
    if (points.empty()) return {{0, 0, 0}, {0, 0, 0}};
    Vec3 lo = points[0], hi = points[0];
    for (auto& v : points) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

Bounds Mesh::bounds() const {
    // A mesh without vertices reports a unit box, not the zero-sized one boundsOf would give.
    return vertices.empty() ? Bounds{{0, 0, 0}, {1, 1, 1}} : boundsOf(vertices);
}

void Mesh::setParts(const std::vector<std::vector<unsigned>>& triangleLists) {
    // All lists are checked before anything is cleared, so a bad one leaves the mesh as it was.
    for (const auto& list : triangleLists)
        if (list.size() % 3 != 0) throw std::invalid_argument("a part's indices come three per triangle");
    indices.clear();
    parts.clear();
    for (const auto& list : triangleLists) {
        // The start is taken before the list is appended: lists of 6 and 3 indices become parts
        // {0, 6} and {6, 3}.
        parts.push_back({indices.size(), list.size()});
        indices.insert(indices.end(), list.begin(), list.end());
    }
}

int Mesh::partCount() const {
    // A mesh with no parts counts as one part covering the whole index list.
    return parts.empty() ? 1 : static_cast<int>(parts.size());
}

std::span<const unsigned> Mesh::partIndices(int part) const {
    if (part < 0 || part >= partCount())
        throw MissingObject("part " + std::to_string(part) + " is not on mesh \"" + name + "\" (" +
                            std::to_string(partCount()) + " parts)");
    // The result is a view into the mesh's own indices and must not be kept across a call to
    // setParts.
    if (parts.empty()) return indices;
    return partOf(indices, parts[static_cast<std::size_t>(part)]);
}

std::span<const unsigned> partOf(std::span<const unsigned> indices, const MeshPart& part) {
    // Clamping the start first keeps the subtraction below from wrapping. Over 9 indices, part {6,
    // 6} yields the last 3 and part {12, 3} yields none.
    std::size_t first = std::min(part.first, indices.size());
    return indices.subspan(first, std::min(part.count, indices.size() - first));
}

int Mesh::blendShapeIndex(const std::string& n) const {
    // With duplicate names the first shape wins.
    for (std::size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == n) return static_cast<int>(i);
    return -1;
}

namespace {
void addBox(Mesh& m, Vec3 half) {
    Vec3 c[8];
    // Bits 0, 1 and 2 of the corner number choose the positive side in x, y and z, so corner 5 is
    // (+x, -y, +z). The face table below relies on this numbering.
    for (int i = 0; i < 8; ++i)
        c[i] = {(i & 1 ? 1 : -1) * half.x, (i & 2 ? 1 : -1) * half.y, (i & 4 ? 1 : -1) * half.z};
    const unsigned faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (auto& f : faces) {
        // Each face gets four vertices of its own, 24 for the box, so no vertex is shared across
        // an edge.
        auto base = static_cast<unsigned>(m.vertices.size());
        for (unsigned k : f)
            m.vertices.push_back(c[k]);
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

// A surface of revolution about y from a profile of (radius, height) points.
void addLathe(Mesh& m, const std::vector<Vec2>& profile, int segments) {
    auto base = static_cast<unsigned>(m.vertices.size());
    for (auto& p : profile)
        for (int s = 0; s < segments; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            m.vertices.push_back({p.x * std::cos(a), p.y, p.x * std::sin(a)});
        }
    auto seg = static_cast<unsigned>(segments);
    // Each neighbouring pair of profile points makes one band, so the points must be listed in
    // order along the outline.
    for (unsigned r = 0; r + 1 < profile.size(); ++r)
        for (unsigned s = 0; s < seg; ++s) {
            // The remainder closes the ring: with 16 segments, segment 15 joins back to 0.
            unsigned a = base + r * seg + s, b = base + r * seg + (s + 1) % seg;
            unsigned c = a + seg, d = b + seg;
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
}

std::unique_ptr<Mesh> makePrimitive(const std::string& kind) {
    auto m = std::make_unique<Mesh>();
    m->name = kind;
    const int seg = 16;
    if (kind == "Cube") {
        addBox(*m, {0.5f, 0.5f, 0.5f});
    } else if (kind == "Sphere" || kind == "Capsule") {
        std::vector<Vec2> profile;
        float half = kind == "Capsule" ? 0.5f : 0.0f; // straight part half length
        // Nine points run from the bottom pole to the top in steps of 22.5 degrees. For a capsule
        // the lower ones move down by half and the upper ones up, giving heights from -1 to 1.
        for (int i = 0; i <= 8; ++i) {
            float a = -kPi / 2 + kPi * static_cast<float>(i) / 8;
            float y = 0.5f * std::sin(a) + (i < 4 ? -half : i > 4 ? half : 0);
            profile.push_back({0.5f * std::cos(a), y});
            if (i == 4 && half > 0) profile.push_back({0.5f, half});
        }
        // The equator point, pushed at height 0, becomes the lower end of the straight part; its
        // twin at +half was added in the loop. The capsule thus has ten profile points.
        if (half > 0) profile[4].y = -half;
        addLathe(*m, profile, seg);
    } else if (kind == "Cylinder") {
        // Starting and ending at radius 0 closes both ends with flat caps.
        addLathe(*m, {{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, seg);
    } else if (kind == "Plane") {
        m->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        m->indices = {0, 2, 1, 0, 3, 2};
    } else if (kind == "Quad") {
        m->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        m->indices = {0, 1, 2, 0, 2, 3};
    } else {
        return nullptr;
    }
    return m;
}
} // namespace

// Made once, and kept by the asset library under their own names.
Mesh* Mesh::primitive(const std::string& kind) {
    static std::map<std::string, Mesh*> made;
    auto it = made.find(kind);
    if (it == made.end()) {
        auto mesh = makePrimitive(kind);
        // The library takes ownership and the map keeps a plain pointer. An unknown kind is
        // remembered as null, so asking again gives null without another attempt.
        Mesh* kept = mesh ? static_cast<Mesh*>(assets().add(std::move(mesh))) : nullptr;
        it = made.emplace(kind, kept).first;
    }
    return it->second;
}

void MeshFilter::describe(Describe<MeshFilter>& d) {
    d.field("mesh", &MeshFilter::mesh);
}

} // namespace platform

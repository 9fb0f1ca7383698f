// Mesh geometry: vertices, triangles, blend shapes, parts and bounds. Meshes
// named in the asset catalogue are shared; baked or edited meshes are owned
// by whoever made them.
//
// A mesh in parts has one triangle list per material slot of its renderer:
// part k is drawn with the renderer's material k. `indices` holds every
// triangle, part after part, so colliders and bounds see the whole mesh; a
// mesh without parts is one part of every triangle.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/asset.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace platform {

struct Bounds {
    Vec3 center;
    Vec3 size;
    Vec3 min() const { return center - size * 0.5f; }
    Vec3 max() const { return center + size * 0.5f; }
    Vec3 extents() const { return size * 0.5f; }
    bool contains(Vec3 p) const {
        Vec3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
};

// The box around the points (an empty box at the origin when there are none).
Bounds boundsOf(const std::vector<Vec3>& points);

struct BlendShape {
    std::string name;
    std::vector<Vec3> deltas; // one per vertex
};

// One part of a mesh: `count` entries of its indices from `first`.
struct MeshPart {
    std::size_t first = 0;
    std::size_t count = 0;
    bool operator==(const MeshPart&) const = default;
};

// The indices a part covers, cut at the end of `indices`.
std::span<const unsigned> partOf(std::span<const unsigned> indices, const MeshPart& part);

class Mesh : public Asset {
  public:
    std::vector<Vec3> vertices;
    std::vector<unsigned> indices; // triangles, three per face
    std::vector<BlendShape> blendShapes;
    // The parts in slot order; empty for a mesh of one part.
    std::vector<MeshPart> parts;

    // Makes `indices` the lists one after another, one part each. A list
    // whose length is not a multiple of three is a std::invalid_argument.
    void setParts(const std::vector<std::vector<unsigned>>& triangleLists);
    // At least 1.
    int partCount() const;
    // The indices of a part, cut at the end of `indices` should the parts
    // have been left behind by an edit. A part past the last is a MissingObject.
    std::span<const unsigned> partIndices(int part) const;

    // Axis-aligned bounds of the vertices (a unit box around the origin when empty).
    Bounds bounds() const;
    int blendShapeIndex(const std::string& shapeName) const;

    // The built-in primitives, each one unit across: "Cube", "Sphere",
    // "Cylinder", "Capsule", "Plane" (10 by 10), "Quad"; null for another
    // name. They are meshes of the asset library under these names.
    static Mesh* primitive(const std::string& kind);
};

// Holds the mesh that a renderer draws and a mesh collider may use.
class MeshFilter : public Component {
  public:
    Mesh* mesh = nullptr;
    static void describe(Describe<MeshFilter>& d);
};

} // namespace platform

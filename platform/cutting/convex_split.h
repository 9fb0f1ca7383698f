// Cuts of flat shapes by a straight line in the x-y plane. A convex polygon
// splits into the part left of the line and the part right of it, both
// convex; a triangle list splits triangle by triangle (no cap is made).
// "Left" is the side on a walker's left hand going from the line's start
// towards its end; the line runs on past both points.
//
// Points within a small tolerance of the line count as on it, and a part
// holding (almost) no area counts as none: a line that misses the shape,
// runs along an edge or an earlier cut, or touches only a corner leaves
// the shape whole on one side and nothing on the other.
#pragma once

#include <span>
#include <vector>

#include "platform/math.h"

namespace platform {

using Polygon2D = std::vector<Vec2>;

// The area of a simple polygon, whichever way round it runs.
float polygonArea(const Polygon2D& polygon);

struct PolygonSplit {
    Polygon2D left, right; // an empty part holds nothing
};

// A degenerate line (its two points the same) leaves the polygon on the left.
PolygonSplit splitConvex(const Polygon2D& polygon, Vec2 lineStart, Vec2 lineEnd);

struct TriangleSplit {
    std::vector<Vec3> left, right; // three vertices a triangle
};

// The triangles `indices` make of `vertices`, cut by the line in their x-y
// projection; new corners take their z between the corners they lie between.
TriangleSplit splitTriangles(const std::vector<Vec3>& vertices, std::span<const unsigned> indices,
                             Vec2 lineStart, Vec2 lineEnd);

// The summed x-y area of triangles given three vertices each.
float trianglesArea(const std::vector<Vec3>& triangles);

} // namespace platform

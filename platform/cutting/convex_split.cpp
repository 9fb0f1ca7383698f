/*
 * Clips convex outlines by a straight line in the x-y plane and hands back both sides. clip does
 * the work for Vec2 and Vec3 corners alike, since xy reduces either to the plane: it signs each
 * corner's distance from the line, deals corners and crossings out to the two sides, then empties
 * a side too small to count. splitConvex runs it once on a polygon; splitTriangles runs it on each
 * triangle and fans the results back into triangles.
 */
#include "platform/cutting/convex_split.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A point closer to the line than this share of the shape's size is on it.
constexpr float kOnLine = 1e-4f;
// A part holding less than this share of the shape's area holds none.
constexpr float kSliver = 1e-4f;

Vec2 xy(Vec2 p) {
    return p;
}
Vec2 xy(Vec3 p) {
    return {p.x, p.y};
}
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

float cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The cross products of neighbouring corners add up to twice the signed area, and fabs drops the
// sign, which depends on the winding. The square (0,0), (2,0), (2,2), (0,2) sums to 0 + 4 + 4 + 0
// = 8, so its area is 4.
template <class P> float areaOf(const std::vector<P>& poly) {
    float twice = 0;
    for (std::size_t i = 0; i < poly.size(); ++i)
        twice += cross2(xy(poly[i]), xy(poly[(i + 1) % poly.size()]));
    return std::fabs(twice) * 0.5f;
}

template <class P> float extentOf(const std::vector<P>& poly) {
    Vec2 lo = xy(poly[0]), hi = lo;
    for (const P& p : poly) {
        Vec2 q = xy(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return std::max(hi.x - lo.x, hi.y - lo.y);
}

// Consecutive repeats (and a last point repeating the first) dropped.
template <class P> void dropRepeats(std::vector<P>& poly, float tolerance) {
    std::vector<P> out;
    for (const P& p : poly)
        if (out.empty() || (xy(p) - xy(out.back())).length() > tolerance) out.push_back(p);
    while (out.size() > 1 && (xy(out.front()) - xy(out.back())).length() <= tolerance)
        out.pop_back();
    poly = std::move(out);
}

template <class P> struct Halves { std::vector<P> left, right; };

// Both sides of a convex polygon at once. A corner on the line goes to both.
template <class P> Halves<P> clip(const std::vector<P>& poly, Vec2 start, Vec2 end) {
    Halves<P> out;
    Vec2 along = end - start;
    float length = along.length();
    if (poly.size() < 3 || length <= 0) {
        out.left = poly;
        return out;
    }
    // With a unit direction the cross product below is the distance from the line, positive on the
    // left, so it compares directly with onLine.
    along = along / length;
    float extent = extentOf(poly);
    float onLine = kOnLine * extent;
    std::vector<float> side;
    for (const P& p : poly) {
        float s = cross2(along, xy(p) - start);
        side.push_back(std::fabs(s) <= onLine ? 0.0f : s);
    }
    for (std::size_t i = 0; i < poly.size(); ++i) {
        std::size_t j = (i + 1) % poly.size();
        float a = side[i], b = side[j];
        if (a >= 0) out.left.push_back(poly[i]);
        if (a <= 0) out.right.push_back(poly[i]);
        if ((a > 0 && b < 0) || (a < 0 && b > 0)) {
            // The signs of a and b differ, so a / (a - b) lies between 0 and 1: distances 3 and -1
            // give 3 / 4, three quarters of the way to the next corner.
            P crossing = lerp(poly[i], poly[j], a / (a - b));
            out.left.push_back(crossing);
            out.right.push_back(crossing);
        }
    }
    float whole = areaOf(poly);
    for (auto* part : {&out.left, &out.right}) {
        dropRepeats(*part, onLine * 0.01f);
        if (part->size() < 3 || areaOf(*part) <= kSliver * whole) part->clear();
    }
    // A part that holds nothing leaves the shape whole on the other side.
    if (out.right.empty())
        out.left = poly;
    else if (out.left.empty())
        out.right = poly;
    return out;
}

// A fan from corner 0 covers a convex polygon: n corners make n - 2 triangles, and an emptied side
// adds none.
template <class P> void addFan(const std::vector<P>& poly, std::vector<Vec3>& to) {
    for (std::size_t i = 1; i + 1 < poly.size(); ++i)
        for (const P& p : {poly[0], poly[i], poly[i + 1]})
            to.push_back(p);
}

} // namespace

float polygonArea(const Polygon2D& polygon) {
    return areaOf(polygon);
}

PolygonSplit splitConvex(const Polygon2D& polygon, Vec2 lineStart, Vec2 lineEnd) {
    Halves<Vec2> h = clip(polygon, lineStart, lineEnd);
    return {std::move(h.left), std::move(h.right)};
}

TriangleSplit splitTriangles(const std::vector<Vec3>& vertices, std::span<const unsigned> indices,
                             Vec2 lineStart, Vec2 lineEnd) {
    TriangleSplit out;
    // One or two indices left over at the end are ignored; an index past the vertices makes at
    // throw std::out_of_range.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        std::vector<Vec3> triangle{vertices.at(indices[t]), vertices.at(indices[t + 1]),
                                   vertices.at(indices[t + 2])};
        Halves<Vec3> h = clip(triangle, lineStart, lineEnd);
        addFan(h.left, out.left);
        addFan(h.right, out.right);
    }
    return out;
}

float trianglesArea(const std::vector<Vec3>& triangles) {
    float sum = 0;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        sum += areaOf(std::vector<Vec3>{triangles[t], triangles[t + 1], triangles[t + 2]});
    return sum;
}

} // namespace platform

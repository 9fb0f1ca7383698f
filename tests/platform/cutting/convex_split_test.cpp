// Convex polygons and triangle lists split by a line: which side each part
// lands on, and the lines that leave no second part.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/cutting/convex_split.h"
#include "platform/render/mesh.h"

namespace {

using namespace platform;

// Cuts polygons and triangle lists along a directed line and checks the parts by area and by the
// side their corners lie on. Left and right are taken looking from start to end, so swapping the
// two points swaps the parts. The table works on this square of area 1 around the origin, which
// makes each expected area a fraction of the whole. The later tests repeat a cut along its own
// line and follow depth through a sloping triangle.
const Polygon2D kSquare{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

// Which side of the line start -> end a point is on: > 0 left, < 0 right.
float sideOf(Vec2 p, Vec2 start, Vec2 end) {
    // The cross product over the line's length is the signed distance. For the line (0, -2) to (0,
    // 2) and the point (-0.5, 0.5), d is (0, 4) and q is (-0.5, 2.5), giving 2 / 4 = 0.5, on the
    // left. The two ends must differ, or the length is zero.
    Vec2 d = end - start, q = p - start;
    return (d.x * q.y - d.y * q.x) / d.length();
}

struct SplitCase {
    const char* name;
    // Two points on an endless line, not the ends of a segment: (0, 0) to (0, 0.1) still halves
    // the whole square.
    Vec2 start, end;
    float leftArea, rightArea; // 0: that part is empty
};

class SquareSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SquareSplit, PartsLieOnTheirSideAndKeepTheArea) {
    const SplitCase& c = GetParam();
    PolygonSplit split = splitConvex(kSquare, c.start, c.end);
    EXPECT_NEAR(polygonArea(split.left), c.leftArea, 1e-5f);
    EXPECT_NEAR(polygonArea(split.right), c.rightArea, 1e-5f);
    // An empty part must have no points at all; a sliver with almost no area would pass the area
    // check but fail here. Comparing with 0 exactly works because the table holds literal zeros.
    EXPECT_EQ(split.left.empty(), c.leftArea == 0);
    EXPECT_EQ(split.right.empty(), c.rightArea == 0);
    if (split.right.empty()) {
        EXPECT_EQ(split.left, kSquare) << "a shape with nothing cut off stays as it was";
    }
    if (split.left.empty()) {
        EXPECT_EQ(split.right, kSquare);
    }
    // Also keeps the case with equal start and end away from sideOf, which would divide by zero.
    if (split.left.empty() || split.right.empty()) return;
    for (Vec2 p : split.left)
        EXPECT_GE(sideOf(p, c.start, c.end), -1e-5f);
    for (Vec2 p : split.right)
        EXPECT_LE(sideOf(p, c.start, c.end), 1e-5f);
}

// Areas follow from the direction. A line heading right at y 0.25 has the strip up to 0.5 on its
// left, 1 x 0.25. The line from the corner (-0.5, -0.5) to (0.5, 0) leaves a triangle on its
// right, 1 x 0.5 / 2 = 0.25. A strip only 1e-6 wide counts as nothing cut off, and a line without
// direction leaves everything on the left.
INSTANTIATE_TEST_SUITE_P(
    Lines, SquareSplit,
    ::testing::Values(SplitCase{"UpThroughTheMiddle", {0, -2}, {0, 2}, 0.5f, 0.5f},
                      SplitCase{"DownThroughTheMiddle", {0, 2}, {0, -2}, 0.5f, 0.5f},
                      SplitCase{"OffCentre", {-2, 0.25f}, {2, 0.25f}, 0.25f, 0.75f},
                      SplitCase{"BetweenItsPoints", {0, 0}, {0, 0.1f}, 0.5f, 0.5f},
                      SplitCase{"ThroughTwoCorners", {-1, -1}, {1, 1}, 0.5f, 0.5f},
                      SplitCase{"ThroughOneCornerAcross", {-0.5f, -0.5f}, {0.5f, 0}, 0.75f, 0.25f},
                      SplitCase{"Miss", {2, -1}, {2, 1}, 1, 0},
                      SplitCase{"MissOnTheOtherSide", {2, 1}, {2, -1}, 0, 1},
                      SplitCase{"AlongAnEdge", {0.5f, -1}, {0.5f, 1}, 1, 0},
                      SplitCase{"AlongAnEdgeBackwards", {-0.5f, 1}, {-0.5f, -1}, 1, 0},
                      SplitCase{"AHairInsideAnEdge", {0.5f - 1e-6f, -1}, {0.5f - 1e-6f, 1}, 1, 0},
                      SplitCase{"TouchingOneCorner", {0, 1}, {1, 0}, 0, 1},
                      SplitCase{"NoLine", {0, 0}, {0, 0}, 1, 0}),
    [](const auto& info) { return info.param.name; });

TEST(ConvexSplit, CuttingAgainAlongACutLeavesNothingToCutOff) {
    PolygonSplit first = splitConvex(kSquare, {0.3f, -2}, {-0.2f, 2});
    ASSERT_FALSE(first.left.empty());
    ASSERT_FALSE(first.right.empty());
    // Corners made by the first cut lie on the line only to within rounding, so the second cut
    // must treat such tiny distances as zero and return the part point for point.
    for (const Polygon2D* part : {&first.left, &first.right}) {
        PolygonSplit again = splitConvex(*part, {0.3f, -2}, {-0.2f, 2});
        EXPECT_TRUE(again.left.empty() || again.right.empty());
        EXPECT_EQ(again.left.empty() ? again.right : again.left, *part);
    }
    EXPECT_NEAR(polygonArea(first.left) + polygonArea(first.right), 1, 1e-5f);
}

TEST(ConvexSplit, TrianglesSplitOneByOneWithTheirDepth) {
    const Mesh* quad = Mesh::primitive("Quad");
    TriangleSplit split = splitTriangles(quad->vertices, quad->indices, {0.25f, -1}, {0.25f, 1});
    EXPECT_NEAR(trianglesArea(split.left), 0.75f, 1e-5f);
    EXPECT_NEAR(trianglesArea(split.right), 0.25f, 1e-5f);
    // The parts are flat lists of corners, three to a triangle, with no index list beside them.
    EXPECT_EQ(split.left.size() % 3, 0u);
    EXPECT_EQ(split.right.size() % 3, 0u);
    for (Vec3 v : split.right)
        EXPECT_GE(v.x, 0.25f - 1e-5f);

    // A sloping triangle: a new corner takes its depth from the edge it cuts.
    std::vector<Vec3> slope{{0, 0, 0}, {2, 0, 2}, {0, 2, 0}};
    // Depth equals x at all three corners, so it does along the edges too: the edge from (0, 0, 0)
    // to (2, 0, 2) is cut at x 1, where the depth must be 1.
    std::vector<unsigned> one{0, 1, 2};
    TriangleSplit cut = splitTriangles(slope, one, {1, -1}, {1, 3});
    for (Vec3 v : cut.right)
        EXPECT_NEAR(v.z, v.x, 1e-5f);
    // The area is measured in x and y alone, 2 x 2 / 2 = 2; along the slope it would be about
    // 2.83.
    EXPECT_NEAR(trianglesArea(cut.left) + trianglesArea(cut.right), 2, 1e-5f);
}

} // namespace

// The piece slicer on a unit-square sprite piece: what each side keeps, the
// new object it makes, and the lines that cut nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/asset.h"
#include "platform/builtins.h"
#include "platform/cutting/convex_split.h"
#include "platform/cutting/piece_slicer.h"
#include "platform/engine.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace {

using namespace platform;

// Cuts sprite and mesh objects along a line given in world points and inspects the two objects
// that result. What lies left of the line stays on the object that was cut, and the rest goes to a
// new object under the same parent. Outlines, colliders and meshes are held in each object's own
// axes, so the helpers carry points into the world before comparing them with the line. A cut that
// takes nothing off gives a false result and must leave the object, its shapes and its parent's
// child count unchanged.
float sideOf(Vec2 p, Vec2 start, Vec2 end) {
    Vec2 d = end - start, q = p - start;
    return (d.x * q.y - d.y * q.x) / d.length();
}

// The conversion includes the parents: with the layout at (1, 2), the local point (0.5, 0) of an
// unturned piece lands on (1.5, 2).
Vec2 worldOf(const SceneObject& o, Vec2 local) {
    Vec3 w = o.transform().transformPoint({local.x, local.y, 0});
    return {w.x, w.y};
}

// The world area of a polygon in an object's own axes.
float worldArea(const SceneObject& o, const std::vector<Vec2>& local) {
    // Measuring after the conversion brings the scale in, so a unit square scaled by 2 and 1
    // counts as 2.
    Polygon2D world;
    for (Vec2 p : local)
        world.push_back(worldOf(o, p));
    return polygonArea(world);
}

// The object must have a polygon collider, since the result of get is used at once.
std::vector<Vec2> pointsOf(const SceneObject& o) {
    const auto& p = o.get<PolygonCollider2D>()->points;
    return {p.begin(), p.end()};
}

struct PieceSlicerTest : ::testing::Test {
    Engine engine;
    SceneObject* layout = nullptr;

    PieceSlicerTest() {
        registerPlatformComponents();
        // A sheet of two squares; the piece shows its right one (100 pixels a unit).
        assets().load(nlohmann::json::parse(R"({
            "textures": {"CutTest.Sheet": {"width": 200, "height": 100}},
            "sprites": {"CutTest.Square": {"texture": "CutTest.Sheet", "rect": [100, 0, 100, 100]}}})"),
                      "assets.json");
        engine.newScene("Test");
        layout = &engine.createObject("Layout");
        // Keeps local and world points apart: a piece at local zero has its centre at (1, 2), so a
        // line taken in the wrong axes would miss it or cut elsewhere.
        layout->transform().setPosition({1, 2, 0});
    }

    SceneObject& piece(Vec3 at = {}, float turn = 0, Vec3 scale = {1, 1, 1}) {
        SceneObject& o = engine.createObject("Fruit", layout);
        // The tag and layer here, and the colour and sorting order below, are what the pose test
        // looks for again on the new object.
        o.tag = "sp";
        o.layer = 10;
        o.transform().setLocalPosition(at);
        o.transform().setLocalEulerAngles({0, 0, turn});
        o.transform().setLocalScale(scale);
        auto& r = o.add<SpriteRenderer>();
        r.sprite = assets().find<Sprite>("CutTest.Square");
        r.color = {1, 0.5f, 0, 1};
        r.sortingOrder = 3;
        // No points are set here; an uncut piece's collider still measures area 1, which the test
        // of lines that cut nothing relies on.
        o.add<PolygonCollider2D>();
        return o;
    }
};

struct PoseCase {
    const char* name;
    Vec3 at;
    float turn;
    Vec3 scale;
    Vec2 start, end;  // world points
    float firstArea;  // world area left on the cut object
    float secondArea; // and on the new one
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the fixture's own.
class PieceSlicePoses : public PieceSlicerTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(PieceSlicePoses, TheLeftStaysAndTheRightGoesToANewObjectOfTheSameKind) {
    const PoseCase& c = GetParam();
    SceneObject& fruit = piece(c.at, c.turn, c.scale);
    PieceSlice cut = PieceSlicer::cut(fruit, c.start, c.end);
    // Stops here on a failed cut, because secondSide is null then and is dereferenced below.
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut.firstSide, &fruit);
    SceneObject& second = *cut.secondSide;

    EXPECT_EQ(second.name, "Fruit");
    EXPECT_EQ(second.tag, "sp");
    EXPECT_EQ(second.layer, 10);
    EXPECT_EQ(second.parent(), layout);
    // Both objects keep the same parent and local pose, so a point in local axes means the same
    // place on either, and the two parts still fit together where they were.
    EXPECT_EQ(second.transform().localPosition(), fruit.transform().localPosition());
    EXPECT_EQ(second.transform().localScale(), fruit.transform().localScale());
    EXPECT_NEAR(distance(second.transform().position(), fruit.transform().position()), 0, 1e-5f);
    EXPECT_EQ(second.components().size(), 2u) << "a renderer and a collider, nothing else";
    const auto& copy = second.get<SpriteRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sprite, fruit.get<SpriteRenderer>()->sprite);
    EXPECT_EQ(copy->color, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(copy->sortingOrder, 3);
    ASSERT_NE(second.get<PolygonCollider2D>(), nullptr);

    const auto& firstOutline = fruit.get<SpriteRenderer>()->outline;
    const auto& secondOutline = copy->outline;
    EXPECT_NEAR(worldArea(fruit, {firstOutline.begin(), firstOutline.end()}), c.firstArea, 1e-4f);
    EXPECT_NEAR(worldArea(second, {secondOutline.begin(), secondOutline.end()}), c.secondArea, 1e-4f);
    // The outline drawn and the collider's points are separate data, so each is measured on both
    // objects; cutting only one would leave a piece that looks different from what it touches.
    EXPECT_NEAR(worldArea(fruit, pointsOf(fruit)), c.firstArea, 1e-4f);
    EXPECT_NEAR(worldArea(second, pointsOf(second)), c.secondArea, 1e-4f);
    for (Vec2 p : firstOutline)
        EXPECT_GE(sideOf(worldOf(fruit, p), c.start, c.end), -1e-4f) << "the first side is left of the line";
    for (Vec2 p : pointsOf(second))
        EXPECT_LE(sideOf(worldOf(second, p), c.start, c.end), 1e-4f);
}

// With the layout's offset an unmoved piece spans x 0.5 to 1.5 and y 1.5 to 2.5, so a line heading
// right at y 2.25 keeps 0.25 above it. The turned piece has its centre at (3, 2) and is 1 wide and
// 2 high, from y 1 to 3; a line at 2.5 leaves 0.5 above and 1.5 below. The mirrored piece keeps
// the world strip from x 0.5 to 0.75, which lies at positive x in its own axes.
INSTANTIATE_TEST_SUITE_P(
    Pieces, PieceSlicePoses,
    ::testing::Values(
        PoseCase{"UnitSquareUpTheMiddle", {}, 0, {1, 1, 1}, {1, 0}, {1, 4}, 0.5f, 0.5f},
        PoseCase{"UnitSquareAcrossRightwards", {}, 0, {1, 1, 1}, {-5, 2.25f}, {5, 2.25f}, 0.25f, 0.75f},
        // Turned a quarter and twice as long along its own x (now the world's y).
        PoseCase{"TurnedAndScaled", {2, 0, 0}, 90, {2, 1, 1}, {-5, 2.5f}, {5, 2.5f}, 0.5f, 1.5f},
        PoseCase{"Mirrored", {}, 0, {-1, 1, 1}, {0.75f, 0}, {0.75f, 4}, 0.25f, 0.75f}),
    [](const auto& info) { return info.param.name; });

TEST_F(PieceSlicerTest, TheOutlinesTakeTheirPlacesOnTheSprite) {
    SceneObject& fruit = piece();
    PieceSlice cut = PieceSlicer::cut(fruit, {1, 0}, {1, 4});
    ASSERT_TRUE(cut);
    const auto& first = *fruit.get<SpriteRenderer>();
    // The sprite is the sheet's right half: its middle is at u 0.75.
    for (Vec2 p : first.outline) {
        Vec2 uv = first.textureCoordAt(p);
        // The kept half has corners at x -0.5 and 0 only, and -0.25 merely tells them apart: the
        // outer edge is u 0.5, the cut edge u 0.75.
        EXPECT_NEAR(uv.x, p.x < -0.25f ? 0.5f : 0.75f, 1e-5f);
        EXPECT_NEAR(uv.y, p.y + 0.5f, 1e-5f);
    }
    auto& second = *cut.secondSide->get<SpriteRenderer>();
    // Unflipped, x 0.5 would be the sheet's right end at u 1; the flip has to mirror within the
    // sprite's own half, not across the whole sheet.
    second.flipX = true;
    EXPECT_NEAR(second.textureCoordAt({0.5f, 0}).x, 0.5f, 1e-5f) << "mirrored, its right edge shows the left";
    // The kept outline runs from x -0.5 to 0, hence a width of 0.5 around -0.25, where the whole
    // sprite would give 1 around 0.
    EXPECT_NEAR(first.localBounds().size.x, 0.5f, 1e-6f) << "the outline's box";
    EXPECT_NEAR(first.localBounds().center.x, -0.25f, 1e-6f);
}

TEST_F(PieceSlicerTest, LinesThatCutNothingOffChangeNothing) {
    struct Line {
        const char* name;
        Vec2 start, end;
    };
    // The piece's square spans x 0.5..1.5 and y 1.5..2.5 in the world.
    for (const Line& l : {Line{"a miss", {3, 0}, {3, 4}}, Line{"an edge", {1.5f, 0}, {1.5f, 4}},
                          Line{"a corner", {1.5f, 2.5f}, {2.5f, 1.5f}}, Line{"no line", {1, 2}, {1, 2}}}) {
        SceneObject& fruit = piece();
        // Pieces from earlier rounds stay under the layout, so the count is taken afresh once this
        // round's piece exists.
        int before = layout->childCount();
        PieceSlice cut = PieceSlicer::cut(fruit, l.start, l.end);
        EXPECT_FALSE(cut) << l.name;
        EXPECT_EQ(cut.secondSide, nullptr) << l.name;
        EXPECT_EQ(layout->childCount(), before) << l.name;
        // An empty outline stands for the whole sprite; even a line that only touches the piece
        // must not fill it in.
        EXPECT_TRUE(fruit.get<SpriteRenderer>()->outline.empty()) << l.name;
        EXPECT_NEAR(polygonArea(pointsOf(fruit)), 1, 1e-6f) << l.name;
    }

    SceneObject& fruit = piece();
    ASSERT_TRUE(PieceSlicer::cut(fruit, {0.8f, 0}, {1.1f, 4}));
    // A copy, so the comparison below is with the shape as it was before the second cut.
    auto outline = fruit.get<SpriteRenderer>()->outline;
    EXPECT_FALSE(PieceSlicer::cut(fruit, {0.8f, 0}, {1.1f, 4})) << "the same cut twice";
    EXPECT_EQ(fruit.get<SpriteRenderer>()->outline, outline);
}

TEST_F(PieceSlicerTest, APieceOfTwoCollidersCutBetweenThemGivesOneToEachSide) {
    SceneObject& fruit = piece();
    auto& leftHalf = *fruit.get<PolygonCollider2D>();
    // The two colliders share the edge at local x 0, which is world x 1, exactly where the first
    // cut runs. Each one therefore lies wholly on one side and neither needs new corners.
    leftHalf.points = {{-0.5f, -0.5f}, {0, -0.5f}, {0, 0.5f}, {-0.5f, 0.5f}};
    auto& rightHalf = fruit.add<PolygonCollider2D>();
    rightHalf.points = {{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}};
    auto keptPoints = leftHalf.points;

    PieceSlice cut = PieceSlicer::cut(fruit, {1, 0}, {1, 4});
    ASSERT_TRUE(cut);
    EXPECT_EQ(fruit.getAll<PolygonCollider2D>(), std::vector<PolygonCollider2D*>{&leftHalf});
    EXPECT_EQ(leftHalf.points, keptPoints);
    // The reference can still be read because removal has only been requested and no engine step
    // has run since. The object's collider list above already leaves it out.
    EXPECT_TRUE(rightHalf.destroyRequested());
    EXPECT_FALSE(rightHalf.enabled()) << "out of the physics at once";
    ASSERT_EQ(cut.secondSide->getAll<PolygonCollider2D>().size(), 1u);
    EXPECT_NEAR(polygonArea(pointsOf(*cut.secondSide)), 0.5f, 1e-5f);

    // Cut again through the left collider only: it is reshaped, and the new piece takes the rest.
    PieceSlice again = PieceSlicer::cut(fruit, {0.75f, 0}, {0.75f, 4});
    ASSERT_TRUE(again);
    // World x 0.75 is local x -0.25, which halves the remaining collider of 0.5 into 0.25 on each
    // side.
    EXPECT_NEAR(polygonArea({leftHalf.points.begin(), leftHalf.points.end()}), 0.25f, 1e-5f);
    EXPECT_NEAR(polygonArea(pointsOf(*again.secondSide)), 0.25f, 1e-5f);
}

TEST_F(PieceSlicerTest, ABoxColliderBecomesPolygonsOnBothSides) {
    SceneObject& fruit = piece();
    engine.destroy(*fruit.get<PolygonCollider2D>());
    // The step comes before the box is added, so that the piece is cut with the box as its only
    // collider.
    engine.step();
    auto& box = fruit.add<BoxCollider2D>();
    box.isTrigger = true;
    PieceSlice cut = PieceSlicer::cut(fruit, {1, 0}, {1, 4});
    ASSERT_TRUE(cut);
    // The box goes even from the side that stays, as both sides carry their part as a polygon
    // afterwards.
    EXPECT_TRUE(box.destroyRequested());
    for (SceneObject* side : {cut.firstSide, cut.secondSide}) {
        auto* poly = side->get<PolygonCollider2D>();
        ASSERT_NE(poly, nullptr);
        // The trigger setting has to pass from the box to both polygons, or a piece that only
        // reported contacts would start to block others once cut.
        EXPECT_TRUE(poly->isTrigger);
        EXPECT_NEAR(polygonArea({poly->points.begin(), poly->points.end()}), 0.5f, 1e-5f);
    }
}

TEST_F(PieceSlicerTest, AFlatMeshIsClippedTriangleByTriangle) {
    SceneObject& tile = engine.createObject("Tile", layout);
    Mesh* quad = Mesh::primitive("Quad");
    tile.add<MeshFilter>().mesh = quad;
    tile.add<MeshRenderer>().sortingOrder = 2;
    PieceSlice cut = PieceSlicer::cut(tile, {1.25f, 0}, {1.25f, 4});
    ASSERT_TRUE(cut);
    EXPECT_EQ(quad->vertices.size(), 4u) << "the shared mesh is left alone";
    const Mesh* first = tile.get<MeshFilter>()->mesh;
    // The quad is the same mesh that other users of the primitive get, so the cut object must
    // point to a mesh of its own.
    ASSERT_NE(first, quad);
    EXPECT_NEAR(trianglesArea([&] {
                    // The mesh is indexed, while the area is taken from a flat list with three
                    // corners to a triangle, so the indices are written out first. The line at
                    // world x 1.25 is local x 0.25, which leaves 0.25 + 0.5 = 0.75 on the left.
                    std::vector<Vec3> t;
                    for (unsigned i : first->indices)
                        t.push_back(first->vertices[i]);
                    return t;
                }()),
                0.75f, 1e-5f);
    SceneObject& second = *cut.secondSide;
    ASSERT_NE(second.get<MeshFilter>(), nullptr);
    ASSERT_NE(second.get<MeshRenderer>(), nullptr);
    EXPECT_EQ(second.get<MeshRenderer>()->sortingOrder, 2);
    EXPECT_EQ(second.components().size(), 2u);
    // Looks at the vertex list itself and not through the indices, so a vertex left over from the
    // other side would fail even if no triangle used it.
    for (Vec3 v : second.get<MeshFilter>()->mesh->vertices)
        EXPECT_GE(v.x, 0.25f - 1e-5f);
    EXPECT_FALSE(PieceSlicer::cut(tile, {1.25f, 0}, {1.25f, 4})) << "the same cut twice";
}

TEST_F(PieceSlicerTest, BothSidesTakePartInThePhysicsAtOnce) {
    SceneObject& fruit = piece();
    // Without gravity the step below leaves the piece at y 2, where the line cast expects it.
    fruit.add<RigidBody2D>().gravityScale = 0;
    // The only step runs before the cut. None follows it, so the hits show that both sides are in
    // the physics without waiting for the next step.
    engine.step();
    PieceSlice cut = PieceSlicer::cut(fruit, {1, 0}, {1, 4});
    ASSERT_TRUE(cut);
    auto hits = Physics2D::lineCastAll({-3, 2}, {5, 2});
    // The cast runs rightwards at y 2 and meets the kept half at x 0.5 and the new one at x 1,
    // where the cut was made. An uncut collider still in place would give a different set of hits.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].object(), &fruit);
    EXPECT_EQ(&hits[1].object(), cut.secondSide);
    EXPECT_NEAR(hits[0].point.x, 0.5f, 1e-3f);
    EXPECT_NEAR(hits[1].point.x, 1, 1e-3f);
}

} // namespace

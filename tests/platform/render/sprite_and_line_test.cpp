// Sprites, the bounds of sprite renderers, and line renderer points.
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_set.h"
#include "platform/render/sprite_set_camera.h"
#include "platform/render/texture.h"
#include "render_fixture.h"

using namespace platform;

namespace {

using SpriteAndLineTest = RenderTest;

// Checks numbers and lookups of the 2D renderers: sprite sizes and bounds, sprite ids, the marked
// camera and line points. Sprites come from catalogue text, and components get them through
// setField() as from a scene file. Sprite size is rect over pixels per unit: 400 x 200 at the
// default 100 and 200 x 100 at 50 both give 4 x 2. With its pivot in the corner, that sprite's
// centre is (2, 1), which scale 2 and position 10 take to (14, 2); flipping mirrors it about the
// pivot to 10 - 4 = 6.
TEST_F(SpriteAndLineTest, SpriteRendererBoundsFollowSizePivotFlipAndScale) {
    ASSERT_TRUE(catalogue(R"({
        "textures": { "SpriteTest.Sheet": { "width": 400, "height": 200 } },
        "sprites": { "SpriteTest.Whole": { "texture": "SpriteTest.Sheet" },
                     "SpriteTest.Corner": { "texture": "SpriteTest.Sheet", "rect": [0, 0, 200, 100],
                                            "pivot": [0, 0], "pixelsPerUnit": 50 } } })")
                    .empty());
    auto* whole = assets().find<Sprite>("SpriteTest.Whole");
    auto* corner = assets().find<Sprite>("SpriteTest.Corner");
    ASSERT_TRUE(whole && corner);
    EXPECT_EQ(whole->size(), Vec2(4, 2));
    EXPECT_EQ(corner->size(), Vec2(4, 2));

    auto& o = engine.createObject("BG");
    o.transform().setPosition({10, 0, 0});
    o.transform().setLocalScale({2, 2, 1});
    auto& r = o.add<SpriteRenderer>();
    EXPECT_TRUE(setField(r, "sprite", R"("SpriteTest.Corner")").empty());
    EXPECT_TRUE(setField(r, "color", R"([1, 0, 0, 0.5])").empty());
    EXPECT_EQ(r.color, Color(1, 0, 0, 0.5f));

    Bounds b = r.bounds();
    EXPECT_EQ(b.center, Vec3(14, 2, 0));
    EXPECT_EQ(b.extents(), Vec3(4, 2, 0));
    r.flipX = true;
    EXPECT_EQ(r.bounds().center, Vec3(6, 2, 0));
}

TEST_F(SpriteAndLineTest, ASpriteSetShowsItsSpritesByIdAndFindsIdsByName) {
    ASSERT_TRUE(
        catalogue(R"({"sprites": {"SpriteTest.Up": {}, "SpriteTest.Down": {}, "SpriteTest.Other": {}}})")
            .empty());
    auto& o = engine.createObject("Button");
    auto& set = o.add<SpriteSet>();
    // An id is the sprite's place in this list. "SpriteTest.Other" is in the catalogue but not in
    // the set, so its lookup gives -1.
    EXPECT_TRUE(setField(set, "sprites", R"(["SpriteTest.Up", "SpriteTest.Down"])").empty());
    EXPECT_EQ(set.getSpriteIdByName("SpriteTest.Down"), 1);
    EXPECT_EQ(set.getSpriteIdByName("SpriteTest.Up"), 0);
    EXPECT_EQ(set.getSpriteIdByName("SpriteTest.Other"), -1);
    EXPECT_EQ(set.getSpriteIdByName(""), -1);
    set.setSprite(1);
    EXPECT_EQ(set.sprite, assets().find<Sprite>("SpriteTest.Down"));
    EXPECT_EQ(set.spriteId(), 1);
    EXPECT_THROW(set.setSprite(2), MissingObject);
    EXPECT_THROW(set.setSprite(-1), MissingObject);
    EXPECT_EQ(set.spriteId(), 1) << "a failed change keeps the shown sprite";
    // The lookup by base type finds the derived component.
    EXPECT_EQ(o.get<SpriteRenderer>(), &set) << "drawn as any sprite renderer";
}

TEST_F(SpriteAndLineTest, TheSpriteToolkitsCameraIsTheMarkedOne) {
    EXPECT_EQ(SpriteSetCamera::camera(), nullptr);
    auto& plain = engine.createObject("Plain");
    // A camera without the marker beside it is not picked up, though it was created first.
    plain.add<Camera>();
    auto& marked = engine.createObject("Toolkit");
    auto& cam = marked.add<Camera>();
    auto& marker = marked.add<SpriteSetCamera>();
    EXPECT_EQ(SpriteSetCamera::camera(), &cam);
    marker.setEnabled(false);
    EXPECT_EQ(SpriteSetCamera::camera(), nullptr);
    // The marker is switched on again first, so the inactive object alone accounts for the null
    // below.
    marker.setEnabled(true);
    marked.setActive(false);
    EXPECT_EQ(SpriteSetCamera::camera(), nullptr);
}

TEST_F(SpriteAndLineTest, LinePointsAreSetByIndexWithinTheCount) {
    auto& line = engine.createObject("Swipe").add<LineRenderer>();
    // The count comes first, as it fixes which indices setPosition accepts: here 0 and 1.
    line.setPositionCount(2);
    line.setPosition(0, {-1, 2, 0});
    line.setPosition(1, {3, 0, 0});
    EXPECT_EQ(line.getPosition(1), Vec3(3, 0, 0));
    EXPECT_THROW(line.setPosition(2, {0, 0, 0}), MissingObject);
    // The middle of (-1, 2, 0) and (3, 0, 0).
    EXPECT_EQ(line.bounds().center, Vec3(1, 1, 0));

    line.transform().setPosition({5, 0, 0});
    EXPECT_EQ(line.bounds().center, Vec3(1, 1, 0)) << "world points stay put";
    line.useWorldSpace = false;
    // The points now count from the object, so its position of 5 moves the centre from 1 to 6.
    EXPECT_EQ(line.bounds().center, Vec3(6, 1, 0));
}

} // namespace

// ShapeCreator lays a wall of blocks at world (column, row, 0) and a ring of
// pieces around its own place, as its own children, once at start.
#include <gtest/gtest.h>

#include "app/components.h"
#include "brick_blast_fixture.h"
#include "games/breaking/brick_blast/shape_creator.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"

namespace {

using games::ShapeCreator;
using platform::Quat;
using platform::SceneObject;
using platform::Vec3;
using testing_support::BrickScene;
using testing_support::near;

// A bare scene with one ShapeCreator, set up but not yet stepped, so that a test can choose the
// flags first. Its holder is moved, turned by 30 degrees and scaled by 2 on purpose: a shape laid
// in the wrong space would then land visibly elsewhere.
class ShapeCreatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app::registerAllComponents();
        engine.newScene("Shapes");
        SceneObject& templates = engine.createObject("Templates");
        // The templates sit under an inactive parent and stay out of the scene themselves, while
        // copies laid under the holder are active.
        templates.setActive(false);
        engine.createObject("Block", &templates);
        engine.createObject("Piece", &templates);
        SceneObject& holder = engine.createObject("Creator");
        holder.transform().setPosition({5, 1, 2});
        holder.transform().setRotation(Quat::euler(0, 30, 0));
        holder.transform().setLocalScale({2, 2, 2});
        creator = &holder.add<ShapeCreator>();
        creator->block = templates.child(0).handle();
        creator->CirclePrefab = templates.child(1).handle();
        creator->width = 3;
        creator->height = 2;
        creator->pieceCount = 4;
        creator->radius = 2;
    }
    SceneObject& holder() { return creator->object(); }

    platform::Engine engine;
    ShapeCreator* creator = nullptr;
};

TEST_F(ShapeCreatorTest, BlocksStandAtColumnAndRowInTheWorldAndTheRingAroundItsOwnPlace) {
    creator->isCreateBlock = true;
    creator->isCreateCircle = true;
    engine.step();
    ASSERT_EQ(holder().childCount(), 3 * 2 + 4);
    // k runs on through both loops, as the children come in the order laid: blocks row by row at r
    // * 3 + c, so child 4 stands at (1, 1, 0), then the ring from child 6.
    int k = 0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c, ++k) {
            SceneObject& b = holder().child(k);
            EXPECT_EQ(b.name, "Block");
            EXPECT_TRUE(b.activeInHierarchy());
            EXPECT_TRUE(near(b.transform().position(), {static_cast<float>(c), static_cast<float>(r), 0}))
                << k;
            EXPECT_LT(platform::angleBetween(b.transform().rotation(), Quat::identity()), 0.01f) << k;
        }
    // Piece i stands at angle 90 * i from +z towards +x, at distance 2 from (5, 1, 2). The
    // holder's turn does not shift the angles, and its scale does not stretch the radius to 4.
    const Vec3 around[] = {{5, 1, 4}, {7, 1, 2}, {5, 1, 0}, {3, 1, 2}};
    for (int i = 0; i < 4; ++i, ++k) {
        SceneObject& piece = holder().child(k);
        EXPECT_EQ(piece.name, "Piece");
        EXPECT_TRUE(near(piece.transform().position(), around[i])) << i;
        EXPECT_LT(platform::angleBetween(piece.transform().rotation(), Quat::euler(0, 90.0f * i, 0)), 0.01f)
            << i;
    }
    engine.run(3);
    EXPECT_EQ(holder().childCount(), 10) << "only once";
}

TEST_F(ShapeCreatorTest, EachFlagLaysOnlyItsOwnShape) {
    struct Case {
        bool blocks, ring;
        int children;
    };
    const Case cases[] = {{false, false, 0}, {true, false, 6}, {false, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        // The shapes are laid only once, so each case needs a new scene. Calling SetUp again
        // builds one and points creator at the new holder.
        SetUp();
        creator->isCreateBlock = c.blocks;
        creator->isCreateCircle = c.ring;
        engine.step();
        EXPECT_EQ(holder().childCount(), c.children);
    }
}

TEST_F(BrickScene, TheYardsWallAndRingAreLaidAtStart) {
    load();
    SceneObject& yard = at("ShapeCreator");
    ASSERT_EQ(yard.childCount(), 5 * 3 + 10);
    // Child 14 is the last block of the wall, five wide and three high: row 2, column 4, as 2 * 5
    // + 4 = 14.
    EXPECT_TRUE(near(yard.child(14).transform().position(), {4, 2, 0}));
    EXPECT_NE(yard.child(0).findChild("Stone")->get<platform::BoxCollider>(), nullptr);
}

} // namespace

// Swipes: the move each release spends, the cuts a swipe makes and what
// each cut does to the count, the new piece's body and the pieces' parent.
#include <cmath>

#include "fruit_juice_fixture.h"
#include "platform/physics/polygon_collider_2d.h"

namespace {

using namespace testing_support;
using platform::RigidBody2D;

// Swipes are given in world coordinates, and the tests then compare the game's counters with the
// objects really in the scene: the pieces found, the children of "Pieces", their bodies and
// colliders. A cut is made by the time the swipe returns, but chk is read one step later. The
// halves begin to fall once frames pass, so tests that need them in place act before stepping
// further.
class FruitJuiceSwipe : public FruitJuiceScene {};

TEST_F(FruitJuiceSwipe, EveryReleaseWithMovesLeftSpendsOneAndOnlyACutAddsAPiece) {
    struct Case {
        const char* name;
        Vec2 from, to;
        int count, x;
    };
    load();
    ASSERT_EQ(game().Moves, 20);
    int moves = 20;
    // The cases share one scene, so the order matters: moves run 20, 19, 18, 17, and the cut comes
    // last because it changes the count the other two rely on. The tap lies on the fruit and still
    // cuts nothing, having no length; the miss passes to its right.
    for (const Case& c : {Case{"a tap", {0, 1.7f}, {0, 1.7f}, 1, 0}, Case{"a miss", {3, 6}, {3.5f, -2}, 1, 0},
                          Case{"a cut", {0, 5}, {0, -0.3f}, 2, 1}}) {
        swipe(c.from, c.to);
        EXPECT_EQ(game().Moves, --moves) << c.name;
        EXPECT_EQ(game().count, c.count) << c.name;
        EXPECT_EQ(game().x, c.x) << c.name;
        EXPECT_EQ(game().cut, c.x > 0) << c.name;
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(FruitJuiceSwipe, AReleaseAtNoMovesNeitherCostsNorCuts) {
    load();
    game().Moves = 0;
    engine.step();
    cutThroughTheMiddle();
    EXPECT_EQ(game().Moves, 0);
    EXPECT_EQ(game().count, 1);
    EXPECT_EQ(game().x, 0);
    EXPECT_EQ(pieces().size(), 1u);
    // The fruit is not under "Pieces" from the start; it is moved there by its first cut, so an
    // empty parent also shows that no cut took place.
    EXPECT_EQ(at("Pieces").childCount(), 0);
}

TEST_F(FruitJuiceSwipe, ACutGivesTheNewPieceTheFirstsVelocityAndPutsBothUnderTheParent) {
    load();
    SceneObject& first = fruit();
    auto& body = first.need<RigidBody2D>();
    // Without gravity the velocity set below stays steady over the swipe's frames and can be
    // compared with 1.5 afterwards.
    body.gravityScale = 0;
    first.transform().setPosition({0, 3, 0}); // clear of the hurdle
    engine.step();
    // Set after the step, so the body has not drifted off the line x = 0 before the swipe comes
    // down it.
    body.setVelocity({1.5f, 0.5f});
    swipe({0, 6}, {0, 1});
    ASSERT_EQ(pieces().size(), 2u);
    SceneObject& parent = at("Pieces");
    ASSERT_EQ(parent.childCount(), 2);
    // The piece that was cut stays the same object and comes first; the new one is child 1.
    EXPECT_EQ(&parent.child(0), &first);
    SceneObject& second = parent.child(1);
    EXPECT_EQ(second.tag, "sp");
    EXPECT_EQ(second.name, "Fruit");
    auto& secondBody = second.need<RigidBody2D>();
    EXPECT_NEAR(secondBody.velocity().x, body.velocity().x, 1e-4f);
    EXPECT_NEAR(secondBody.velocity().y, body.velocity().y, 1e-4f);
    EXPECT_NEAR(secondBody.velocity().x, 1.5f, 0.05f);
    EXPECT_NEAR(second.transform().position().y, first.transform().position().y, 1e-3f)
        << "under the parent where it was cut";
    engine.step();
    EXPECT_FLOAT_EQ(game().chk, 0.05f);
}

TEST_F(FruitJuiceSwipe, ASwipeAcrossSeveralPiecesCutsEachOfThem) {
    load();
    // chk behaves as 0.05 divided by the number of splits: infinite at none, 0.05 after one, 0.05
    // / 3 after three.
    EXPECT_TRUE(std::isinf(game().chk)) << "no split yet";
    cutThroughTheMiddle();
    ASSERT_EQ(pieces().size(), 2u);
    swipe({-3, 1.9f}, {3, 1.9f}); // across both halves before they fall
    EXPECT_EQ(pieces().size(), 4u);
    // The first cut makes 2 pieces, and the second swipe splits both: 2 + 2 = 4 pieces from 1 + 2
    // = 3 cuts.
    EXPECT_EQ(game().count, 4);
    EXPECT_EQ(game().x, 3);
    engine.step();
    EXPECT_FLOAT_EQ(game().chk, 0.05f / 3);
}

// Listed once a collider, a piece of two is cut twice along one line: the
// second time there is nothing left to cut off.
TEST_F(FruitJuiceSwipe, APieceMetThroughTwoCollidersIsCutOnce) {
    load();
    SceneObject& first = fruit();
    auto& whole = first.need<platform::PolygonCollider2D>();
    // The square collider becomes two halves that meet at x = 0, so the level swipe at y = 2
    // crosses both and meets the same piece twice.
    whole.points = {{-1.2f, -1.2f}, {0, -1.2f}, {0, 1.2f}, {-1.2f, 1.2f}};
    first.add<platform::PolygonCollider2D>().points = {{0, -1.2f}, {1.2f, -1.2f}, {1.2f, 1.2f}, {0, 1.2f}};
    engine.step();
    swipe({-3, 2}, {3, 2});
    // Counting once per collider would give 3 here.
    EXPECT_EQ(game().count, 2);
    EXPECT_EQ(game().x, 1);
    ASSERT_EQ(pieces().size(), 2u);
    EXPECT_EQ(at("Pieces").child(1).getAll<platform::PolygonCollider2D>().size(), 2u)
        << "the lower parts of both colliders";
    EXPECT_EQ(errors(), "");
}

} // namespace

// The juicer: the juice height each caught piece gives, the catch itself,
// and a piece counted once however it meets the triggers.
#include "fruit_juice_fixture.h"
#include "games/breaking/fruit_juice/catch_triggers.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/polygon_collider_2d.h"

namespace {

using namespace testing_support;

// Pins the height rule as a pure function: while b is below 0.055, chk is added to b and the sum
// is both returned and kept. Once b has reached 0.055 the height is 0.055 and b no longer changes.
TEST(FruitJuiceHeights, EachCaughtPieceSetsTheJuiceHeight) {
    struct Case {
        // b and chk go in; height is the value returned and bAfter what b holds after the call.
        float b, chk;
        float height, bAfter;
    };
    // The last row is the plain step: 0.02 + 0.025 = 0.045, still under 0.055. The second row
    // shows that the sum is not clamped on the crossing call: 0.05 + 0.05 returns 0.1, and only
    // the next call, in the third row, drops to 0.055.
    for (const Case& c : {Case{0.02f, platform::kInfinity, 0.05f, 0.02f}, // no split yet: b kept
                          Case{0.05f, 0.05f, 0.1f, 0.1f},  // past 0.055 on the step that crosses it
                          Case{0.1f, 0.05f, 0.055f, 0.1f}, // then back to 0.055
                          Case{0.055f, 0.01f, 0.055f, 0.055f}, Case{0.02f, 0.025f, 0.045f, 0.045f}}) {
        // A local copy, because the call writes the new b back through its argument and the case
        // is const.
        float b = c.b;
        EXPECT_FLOAT_EQ(games::PartsDestroye::juiceHeight(b, c.chk), c.height) << c.b << " " << c.chk;
        EXPECT_FLOAT_EQ(b, c.bAfter) << c.b << " " << c.chk;
    }
}

class FruitJuiceCatch : public FruitJuiceScene {};

TEST_F(FruitJuiceCatch, ACaughtPiecePoursSplashesAndRaisesTheJuice) {
    load();
    cutThroughTheMiddle();
    ASSERT_TRUE(allCaught());
    EXPECT_EQ(game().count, 0);
    // One haptic for each of the two halves the swipe made.
    EXPECT_EQ(texts("haptic", "preset success").size(), 2u);
    EXPECT_EQ(texts("sound", "Juicer/Liquid play FruitJuicePour").size(), 1u) << "not again while it plays";
    engine.run(3);
    EXPECT_FALSE(at("Juicer/Drops").need<platform::ParticleSystem>().particles().empty());
    EXPECT_FALSE(at("Juicer/Splash").need<platform::ParticleSystem>().particles().empty());
    engine.runFor(1.1);
    // b 0.02 with chk 0.05 gives 0.07; the second piece finds b past 0.055.
    EXPECT_NEAR(game().b, 0.07f, 1e-6f);
    // The height shown is the second piece's 0.055, not the 0.07 left in b.
    platform::Vec3 scale = at("Juicer/Holder/Juice").transform().localScale();
    EXPECT_NEAR(scale.y, 0.055f, 1e-5f);
    EXPECT_NEAR(scale.x, 0.095f, 1e-5f);
    EXPECT_NEAR(scale.z, 0.09f, 1e-5f);
}

TEST_F(FruitJuiceCatch, AnUncutFruitCaughtCountsButDoesNotWin) {
    load();
    fruit().transform().setPosition({1.8f, 0, 0}); // off its hurdle, over the mouth
    ASSERT_TRUE(allCaught());
    EXPECT_EQ(game().count, 0);
    EXPECT_FALSE(game().cut);
    engine.runFor(3.5);
    EXPECT_FALSE(game().won()) << "the win waits for a cut";
    EXPECT_EQ(events("ShowMyScreen"), 0);
    // With no split, chk is still infinite, so this is the table's first row: height 0.05 and b
    // left at 0.02.
    EXPECT_NEAR(at("Juicer/Holder/Juice").transform().localScale().y, 0.05f, 1e-5f);
    EXPECT_FLOAT_EQ(game().b, 0.02f);
}

TEST_F(FruitJuiceCatch, APieceOfTwoCollidersIsCountedOnce) {
    load();
    SceneObject& piece = fruit();
    // The square is split into two halves meeting at x = 0, so one object brings two colliders
    // into the mouth. Counting by collider would take the count below 0 and play two haptics.
    piece.need<platform::PolygonCollider2D>().points = {{-1, -1}, {0, -1}, {0, 1}, {-1, 1}};
    piece.add<platform::PolygonCollider2D>().points = {{0, -1}, {1, -1}, {1, 1}, {0, 1}};
    piece.transform().setPosition({1.8f, 0, 0});
    ASSERT_TRUE(allCaught());
    EXPECT_EQ(game().count, 0) << "one piece, one less in play";
    EXPECT_EQ(texts("haptic", "preset success").size(), 1u);
}

TEST_F(FruitJuiceCatch, APieceMeetingBothTriggersInOneStepIsCountedOnce) {
    load();
    SceneObject& floor = at("Floor drop"); // made the juicer's mouth again
    floor.transform().setPosition(at("Juicer/Mouth").transform().position());
    floor.need<platform::BoxCollider2D>().size = at("Juicer/Mouth").need<platform::BoxCollider2D>().size;
    fruit().transform().setPosition({1.8f, 0, 0});
    ASSERT_TRUE(allCaught());
    EXPECT_EQ(game().count, 0);
    // Either trigger may claim the piece: the mouth shows as a haptic, the floor as the log line.
    // Only their sum is fixed.
    EXPECT_EQ(texts("haptic", "preset success").size() + texts("log", "Drop Work").size(), 1u);
}

TEST_F(FruitJuiceCatch, APieceThatMissesTheJuicerIsDroppedWithoutJuice) {
    load();
    // Far to the left of the mouth, so the piece reaches the floor's trigger instead. It still
    // leaves play and lowers the count.
    fruit().transform().setPosition({-3.8f, 0, 0});
    ASSERT_TRUE(allCaught());
    EXPECT_EQ(game().count, 0);
    EXPECT_EQ(texts("log", "Drop Work").size(), 1u);
    EXPECT_TRUE(texts("haptic").empty());
}

} // namespace

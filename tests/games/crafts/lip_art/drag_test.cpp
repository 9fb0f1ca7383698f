// The tools' drag: taken by a press on the tool itself, following the
// pointer, back at the scene's old_pos at the release; a "bowls" tool kept
// at local y 10.88 or above.
#include <string>

#include "games/crafts/lip_art/drag_for_lip_art.h"
#include "lip_art_fixture.h"

namespace {

using platform::Vec3;
using testing_support::LipArtScene;

TEST_F(LipArtScene, AToolFollowsThePointerAndReturnsToItsSceneOldPos) {
    load({{"damageVal", 0}});
    auto& sponge = at("Sponge");
    const Vec3 rest = sponge.need<games::drag_ForLipArt>().old_pos;
    // Moved away before the press: the release still puts it back at old_pos.
    const Vec3 moved = rest + Vec3{0.5f, 0.8f, 0};
    sponge.transform().setLocalPosition(moved);
    engine.trace().clear();
    engine.input().press(screenPoint(moved));
    engine.step();
    EXPECT_TRUE(sponge.need<games::drag_ForLipArt>().dragging());
    EXPECT_TRUE(engine.trace().has("log", "target position :(-3.05, -0.70, -1.00)"));
    moveInSteps(screenPoint(moved), screenPoint(moved + Vec3{1, -0.5f, 0}), 10);
    Vec3 held = sponge.transform().position();
    EXPECT_NEAR(held.x, moved.x + 1, 0.02f);
    EXPECT_NEAR(held.y, moved.y - 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(held.z, moved.z) << "at the press's depth";
    EXPECT_EQ(texts("haptic", "continuous 0.43 0.18 0.2").size(), 11u)
        << "one a dragging frame, the press's too";
    engine.input().release();
    engine.step();
    EXPECT_FALSE(sponge.need<games::drag_ForLipArt>().dragging());
    EXPECT_EQ(sponge.transform().localPosition(), rest);

    // A press beside the tool takes nothing; the release leaves it alone.
    dragWorld(rest + Vec3{0, 3, 0}, rest + Vec3{2, 3, 0}, 10);
    EXPECT_EQ(sponge.transform().localPosition(), rest);
}

TEST_F(LipArtScene, ABowlIsNeverDraggedBelowLocalY1088) {
    load({{"damageVal", 1}});
    auto& bowl = at("BowlShelf/Bowl");
    ASSERT_EQ(bowl.tag, "bowls");
    const Vec3 rest = bowl.transform().position();
    engine.input().press(screenPoint(rest));
    engine.step();
    float lowest = bowl.transform().localPosition().y;
    Vec3 from = rest;
    for (Vec3 to : {rest + Vec3{-1, -3, 0}, rest + Vec3{-2, -0.5f, 0}, rest + Vec3{-3, -6, 0}}) {
        for (int i = 1; i <= 10; ++i) {
            engine.input().moveTo(screenPoint(from + (to - from) * (i / 10.0f)));
            engine.step();
            lowest = std::min(lowest, bowl.transform().localPosition().y);
        }
        from = to;
    }
    EXPECT_FLOAT_EQ(lowest, games::drag_ForLipArt::kLowestBowlY);
    EXPECT_NEAR(bowl.transform().position().x, rest.x - 3, 0.02f) << "x goes on following";
    engine.input().release();
    engine.step();
    EXPECT_EQ(bowl.transform().localPosition(), Vec3(3.3f, 12, -1));

    // Untagged, the same drag goes as low as the pointer.
    bowl.tag = "Untagged";
    dragWorld(rest, rest + Vec3{0, -4, 0}, 10);
    EXPECT_EQ(bowl.transform().localPosition(), Vec3(3.3f, 12, -1));
    EXPECT_EQ(errors(), "");
}

} // namespace

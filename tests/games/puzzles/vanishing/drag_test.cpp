// Dragging the loose pieces: the press that picks a piece, the track each
// piece is held to, and the drag hint that goes once a drag begins.
#include "platform/tween/tween.h"
#include "vanishing_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using testing_support::kItems;
using testing_support::kTracks;
using testing_support::VanishingScene;

TEST_F(VanishingScene, EachPieceStopsAtItsBoundsWithItsYPinned) {
    for (int item = 0; item < 7; ++item) {
        SCOPED_TRACE(kItems[item].root);
        const auto& track = kTracks[item];
        load({{"itemVal", item}});
        float startZ = local(item).z;
        // Lifted off its track, the piece is put back on it by the first drag frame.
        if (item != 0 && item != 3) {
            Vec3 p = local(item);
            piece(item).transform().setLocalPosition({p.x, p.y + 5, p.z});
        }
        pressPiece(item);
        EXPECT_TRUE(drag(item)->dragging());
        EXPECT_EQ(local(item).y, track.pinnedY);
        EXPECT_TRUE(engine.trace().has("log", "target position :("));

        dragTo(item, track.upperX + 30, startZ, 3);
        EXPECT_EQ(local(item).x, track.upperX);
        EXPECT_EQ(local(item).y, track.pinnedY);
        EXPECT_NEAR(local(item).z, startZ, 0.5f);

        dragTo(item, track.lowerX - 30, startZ - 10, 3);
        EXPECT_EQ(local(item).x, track.lowerX);
        EXPECT_EQ(local(item).y, track.pinnedY);
        EXPECT_NEAR(local(item).z, startZ - 10, 0.5f) << "z is not held";

        // Let go outside the window: the piece stays, and can be dragged again.
        release();
        EXPECT_FALSE(drag(item)->dragging());
        Vec3 left = local(item);
        engine.run(10);
        EXPECT_EQ(local(item), left);
        pressPiece(item);
        dragTo(item, track.lowerX + 5, startZ, 2);
        EXPECT_NEAR(local(item).x, track.lowerX + 5, 0.5f);
        release();
        EXPECT_FALSE(games::vanishingscene::moveIt);
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(VanishingScene, TheFirstPlaneKeepsAHighYExceptAtItsUpperBound) {
    load();
    Vec3 p = local(0);
    piece(0).transform().setLocalPosition({p.x, 20, p.z});
    pressPiece(0);
    dragTo(0, 0, p.z, 3);
    EXPECT_NEAR(local(0).y, 20, 0.01f) << "y at or above 11.28 stays";
    EXPECT_NEAR(local(0).x, 0, 0.5f);
    dragTo(0, 60, p.z, 2);
    EXPECT_EQ(local(0).x, 40.89f);
    EXPECT_EQ(local(0).y, -86.9f) << "the upper bound writes the pinned y with x";
}

TEST_F(VanishingScene, TheDragHintLoopsUntilADragBegins) {
    load();
    // The scene's start (-60, -80, 0) to (116.95, 134.49, 0) in 1 s, linear;
    // the tween has run for the two frames of the load.
    SceneObject& finger = hint();
    engine.runFor(0.5);
    Vec3 half = finger.transform().localPosition();
    EXPECT_NEAR(half.x, -60 + 176.95f * 32 / 60, 0.1f);
    EXPECT_NEAR(half.y, -80 + 214.49f * 32 / 60, 0.1f);
    engine.runFor(0.55);
    EXPECT_LT(finger.transform().localPosition().x, half.x) << "each loop starts again from the start";

    pressPiece(0);
    EXPECT_FALSE(finger.activeSelf());
    Vec3 stopped = finger.transform().localPosition();
    EXPECT_TRUE(platform::isTweening(finger));
    engine.runFor(0.5);
    EXPECT_EQ(finger.transform().localPosition(), stopped);
}

TEST_F(VanishingScene, APressOffThePieceStartsNoDrag) {
    load();
    Vec3 start = local(0);
    // On the empty board, then beside the piece.
    for (Vec3 world : {Vec3{0, 0, -6}, grip(0) + Vec3{0, 0, 2.5f}}) {
        engine.input().press(screenPoint(world));
        engine.step();
        engine.input().moveTo(screenPoint(world + Vec3{3, 0, 3}));
        engine.step();
        EXPECT_FALSE(drag(0)->dragging());
        EXPECT_EQ(local(0), start);
        EXPECT_TRUE(hint().activeSelf());
        release();
    }
    EXPECT_FALSE(engine.trace().has("log", "target position"));
}

} // namespace

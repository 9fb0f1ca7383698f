// Massaging the points: the bulge, the shrinking marker and the rising
// indicator while the hand rests; the pause when it leaves early; a point
// counted once whichever side notices it is done; the win, once.
#include "massage_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/particle_system.h"

namespace testing_support {
namespace {

class Massaging : public MassageScene {};

constexpr float kShrinkPerFrame = 1.0f / 120; // the marker's 2 s at 60 frames a second

TEST_F(Massaging, EnteringBulgesShrinksRaisesAndSounds) {
    load();
    int p = shown()[0];
    enter(p);
    for (int s = 0; s < skin().blendShapeCount(); ++s)
        EXPECT_EQ(weight(s), s == shape(p) ? 100 : 0) << "shape " << s;
    EXPECT_TRUE(animatorOn());
    EXPECT_EQ(count("sound", "massageS play MassageRub"), 1);
    EXPECT_EQ(count("haptic", "continuous 0.35 0.15 0.5"), 1);
    engine.runFor(1);
    EXPECT_NEAR(markerX(p), 0.5f, 0.02f) << "linear over 2 s";
    EXPECT_NEAR(indY(), kBottomY + (kTopY - kBottomY) / 1.6f, 4) << "linear over 1.6 s";
    EXPECT_NEAR(uiCentre("Canvas/Progress/ind").y, 960 + indY(), 1e-3) << "drawn where its local y is";
    EXPECT_EQ(count("sound", "massageS play"), 1) << "played once while it plays";
}

// The leave pauses the marker where it is; coming back shrinks on from
// there for another 2 s. The indicator stops below the top, and a release
// anywhere sends it down in 0.1 s.
TEST_F(Massaging, LeavingEarlyPausesAndComingBackShrinksOn) {
    load();
    int p = shown()[0];
    enter(p);
    engine.runFor(1);
    handAway();
    ASSERT_TRUE(runUntil([&] { return count("haptic", "stop") == 1; }, 0.2)) << "the hand never left";
    float size = markerX(p), y = indY();
    EXPECT_NEAR(size, 0.5f, 0.03f);
    EXPECT_LT(y, 165);
    EXPECT_EQ(weight(shape(p)), 0);
    EXPECT_FALSE(animatorOn());
    EXPECT_EQ(count("sound", "massageS stop"), 1);
    engine.runFor(1);
    EXPECT_EQ(markerX(p), size) << "paused";
    EXPECT_EQ(indY(), y) << "paused";

    engine.input().release();
    engine.runFor(0.1);
    EXPECT_EQ(indY(), kBottomY);
    EXPECT_NEAR(uiCentre("Canvas/Progress/ind").y, 960 + kBottomY, 1e-3) << "down on screen too";

    enter(p);
    engine.runFor(1);
    EXPECT_NEAR(markerX(p), size / 2, 0.02f) << "a fresh 2 s from where it stood";
    EXPECT_EQ(hit().done(), 0);
    ASSERT_TRUE(runUntil([&] { return hit().done() == 1; }, 1));
}

// A point is counted by the watch, or by the leave that meets it below 0.1;
// a leave in the frame the marker would pass 0.1 meets it above and pauses
// it, and coming back finishes it. Each road counts it once.
TEST_F(Massaging, APointCountsOnceOnEachRoad) {
    struct Road {
        const char* what;
        int leaveAhead; // tween stages before the crossing when the hand moves away; 0: it stays
        int countedAtLeave;
        bool shownAfter; // the watch leaves the point shown; the leave hides it
    } roads[] = {
        {"the hand stays until the watch counts it", 0, 1, true},
        {"the hand leaves after the marker fell below 0.1", 1, 1, false},
        {"the hand leaves in the frame the marker passes 0.1", 2, 0, true},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        load();
        int p = shown()[0];
        enter(p);
        if (road.leaveAhead == 0) {
            ASSERT_TRUE(runUntil([&] { return hit().done() == 1; }, 2.2));
            EXPECT_FALSE(point(p).need<platform::BoxCollider>().enabled());
            EXPECT_TRUE(point(p).child(1).need<platform::ParticleSystem>().isPlaying());
            EXPECT_EQ(hit().watched(), nullptr);
            EXPECT_EQ(weight(shape(p)), 0);
            handAway();
        } else {
            float above = 0.1f + static_cast<float>(road.leaveAhead - 1) * kShrinkPerFrame;
            ASSERT_TRUE(
                runUntil([&] { return markerX(p) > above && markerX(p) <= above + kShrinkPerFrame; }, 2.2));
            engine.input().moveTo(screenPoint({0, -6, kHandZ}));
            engine.step();
            stepWithPhysics();
        }
        engine.runFor(0.3);
        EXPECT_EQ(hit().done(), road.countedAtLeave);
        EXPECT_EQ(point(p).activeSelf(), road.shownAfter);
        if (road.countedAtLeave == 0) {
            EXPECT_GT(markerX(p), 0.1f) << "paused above";
            enter(p);
            ASSERT_TRUE(runUntil([&] { return hit().done() == 1; }, 0.5));
            handAway();
        }
        engine.runFor(0.5);
        EXPECT_EQ(hit().done(), 1);
        EXPECT_EQ(hit().watched(), nullptr);
        EXPECT_EQ(errors(), "");
        engine.input().release();
        engine.step();
    }
}

TEST_F(Massaging, TheWinComesOnce) {
    load();
    std::vector<int> points = shown();
    ASSERT_GE(points.size(), 2u);
    grabHand();
    for (std::size_t k = 0; k < points.size(); ++k) {
        handOnto(point(points[k]));
        ASSERT_TRUE(runUntil([&] { return hit().done() == static_cast<int>(k + 1); }, 2.5))
            << "pnt" << points[k];
        if (k + 1 < points.size()) {
            EXPECT_EQ(count("sound", "ManS"), 0);
        }
    }
    engine.step();
    EXPECT_EQ(count("sound", "ManS play MassageWin"), 1);
    EXPECT_FALSE(at("Canvas").activeSelf());
    EXPECT_TRUE(at("UiCanvas/WinParticle").need<platform::ParticleSystem>().isPlaying());
    EXPECT_FALSE(hit().winPending());
    engine.runFor(1.9);
    EXPECT_EQ(count("event", "ShowMyScreen"), 0);
    engine.runFor(0.2);
    EXPECT_EQ(count("event", "ShowMyScreen"), 1);
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());

    // The hand goes on over every point: nothing more counts or wins.
    for (int i = 0; i < kPoints; ++i) {
        handOnto(point(i));
        engine.runFor(0.5);
    }
    engine.runFor(2.5);
    EXPECT_EQ(hit().done(), static_cast<int>(points.size()));
    EXPECT_EQ(count("sound", "ManS play"), 1);
    EXPECT_EQ(count("event", "ShowMyScreen"), 1);
    EXPECT_EQ(errors(), "");
}

} // namespace
} // namespace testing_support

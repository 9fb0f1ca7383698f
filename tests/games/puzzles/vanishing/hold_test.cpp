// The hold after placing: armed by the release that ends the placing drag,
// it plays the item's vanishing with the press sound and the continuous
// haptic, a release pauses all three, and the vanishing's end wins the level.
#include "platform/physics/particle_system.h"
#include "platform/tween/tween.h"
#include "vanishing_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using testing_support::kTracks;
using testing_support::VanishingScene;

class VanishingHold : public VanishingScene {
  protected:
    // The hold tests press straight after this call, so it has to leave the piece snapped, the
    // drag released and the hold armed.
    void loadAndPlace(int item = 0) {
        load({{"itemVal", item}});
        place(item, kTracks[item].lowerX, kTracks[item].upperX);
    }
    // The x scale serves as the progress of the vanishing: 1 is untouched, 0 is the end.
    float figureScale(int item = 0) { return figure(item).transform().localScale().x; }
    bool hapticOn() { return platform::HapticsLibrary::get().continuousPlaying(); }
};

TEST_F(VanishingHold, HoldingBeforeItIsArmedPlaysNothing) {
    load();
    hold(30);
    // Held through the snap: the placing drag's own press is not a hold.
    pressPiece(0);
    // The window lies in x and z, so the y of this Vec2 is handed to dragTo as the z to reach.
    Vec2 middle = windowMiddle(0, kTracks[0].lowerX, kTracks[0].upperX);
    dragTo(0, middle.x, middle.y, 5);
    ASSERT_TRUE(games::vanishingscene::moveIt);
    // Half a second more under the same press: moveIt says the piece is placed, enableIt that a
    // hold may begin, and the second must stay false until the finger lifts.
    engine.run(30);
    EXPECT_FALSE(games::vanishingscene::enableIt);
    EXPECT_EQ(figureScale(), 1);
    EXPECT_FALSE(vanishingPlays(0));
    EXPECT_FALSE(engine.trace().has("sound", "pressS play"));
    EXPECT_EQ(heldHaptics(), 0u);
    // The placing release arms it; every release stops the sound and the haptic.
    engine.trace().clear();
    release();
    EXPECT_TRUE(games::vanishingscene::enableIt);
    EXPECT_TRUE(engine.trace().has("sound", "pressS stop"));
    EXPECT_TRUE(engine.trace().has("haptic", "stop"));
}

TEST_F(VanishingHold, APlacedPieceShowsTheHandAndItsIndicatorTheNextFrame) {
    load({{"itemVal", 4}});
    EXPECT_FALSE(at("GameCanvas/Hand").activeSelf());
    pressPiece(4);
    Vec2 middle = windowMiddle(4, kTracks[4].lowerX, kTracks[4].upperX);
    Vec3 from = local(4);
    // The drag goes in twentieths of the way and stops in the frame that sets moveIt. Further
    // frames after the snap would already show the hand and spoil the check below.
    for (int step = 1; step <= 20 && !games::vanishingscene::moveIt; ++step) {
        float t = static_cast<float>(step) / 20;
        dragTo(4, from.x + (middle.x - from.x) * t, from.z + (middle.y - from.z) * t);
    }
    ASSERT_TRUE(games::vanishingscene::moveIt);
    EXPECT_FALSE(at("GameCanvas/Hand").activeSelf()) << "the controller runs before the pieces in a frame";
    engine.step();
    EXPECT_TRUE(at("GameCanvas/Hand").activeSelf());
    for (int other = 0; other < 7; ++other)
        EXPECT_EQ(game().ind[other]->activeSelf(), other == 4) << other;
}

TEST_F(VanishingHold, HoldingPlaysTheVanishingAndAReleasePausesItAll) {
    loadAndPlace();
    SceneObject& hand = at("GameCanvas/Hand");
    // The hand first shows the frame after placing, and its tween has to be running before a pause
    // of it can be seen.
    engine.runFor(0.3);
    ASSERT_TRUE(platform::isTweening(hand));
    engine.trace().clear();

    // This point is on the empty board: a hold counts anywhere, not just on the piece.
    engine.input().press(screenPoint({0, 0, -6}));
    for (int i = 0; i < 30; ++i)
        engine.step();
    EXPECT_TRUE(vanishingPlays(0));
    // Of the 30 held frames 29 are counted, which gives about 0.758. The tolerance of 0.01 is a
    // little wider than one frame's share, 1/120.
    EXPECT_NEAR(figureScale(), 1 - 29.0f / 120, 0.01f) << "2 s of holding take it to nothing";
    EXPECT_TRUE(pressSound().isPlaying());
    EXPECT_EQ(engine.trace().count("sound", "pressS play"), 1u) << "played once, not every frame";
    EXPECT_EQ(heldHaptics(), 30u) << "the haptic is asked for in every held frame";
    EXPECT_TRUE(hapticOn());
    Vec3 handScale = hand.transform().localScale();
    engine.step();
    EXPECT_EQ(hand.transform().localScale(), handScale) << "the hand's tweens are paused";

    release();
    float paused = figureScale();
    EXPECT_FALSE(vanishingPlays(0));
    EXPECT_FALSE(pressSound().isPlaying());
    EXPECT_FALSE(hapticOn());
    EXPECT_TRUE(engine.trace().has("haptic", "stop"));
    engine.runFor(0.5);
    EXPECT_EQ(figureScale(), paused);

    // Holding again goes on from there.
    hold(30);
    // Thirty frames are a quarter of the full 120, so a figure paused at 0.75 would come to 0.5. A
    // vanishing started afresh would be back near 0.75.
    EXPECT_NEAR(figureScale(), paused - 30.0f / 120, 0.01f);
    EXPECT_EQ(engine.trace().count("sound", "pressS play"), 2u);
}

TEST_F(VanishingHold, TheEndOfTheVanishingWinsOnce) {
    loadAndPlace(2);
    auto& particles = at("UiCanvas/WinParticle").need<platform::ParticleSystem>();
    engine.input().press(screenPoint({0, 0, -6}));
    // The full vanishing takes 2 s of holding; the limit of 2.2 s leaves room for the frames
    // around it.
    ASSERT_TRUE(runUntil([&] { return figureScale(2) == 0; }, 2.2));
    engine.step();
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_FALSE(games::vanishingscene::moveIt);
    EXPECT_FALSE(game().ind[2]->activeSelf());
    // The particles start at once, but the win screen is still to come, so its event must not be
    // there yet.
    EXPECT_FALSE(engine.trace().has("event", "ShowMyScreen"));

    // Held on past the end: nothing more plays, and the release still stops
    // the sound and the haptic.
    std::size_t haptics = heldHaptics();
    engine.runFor(0.5);
    EXPECT_EQ(heldHaptics(), haptics);
    engine.trace().clear();
    release();
    EXPECT_TRUE(engine.trace().has("sound", "pressS stop"));
    EXPECT_TRUE(engine.trace().has("haptic", "stop"));
    hold(20);
    EXPECT_FALSE(engine.trace().has("sound", "pressS play"));
    EXPECT_EQ(heldHaptics(), 0u);
    // One stop comes from the release above and one from the release that ends hold(20): a release
    // stops the haptic even when nothing was playing.
    EXPECT_EQ(engine.trace().count("haptic", "stop"), 2u);

    // About 0.9 s have gone since the end (0.5 s held on, then some 20 frames), so the rest of the
    // 2 s delay fits into 1.5 s.
    ASSERT_TRUE(runUntil([&] { return engine.trace().has("event", "ShowMyScreen"); }, 1.5));
    EXPECT_TRUE(engine.trace().has("sound", "completeS play VanishingComplete"));
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
    // Three more seconds are longer than the whole delay, so a win set off a second time would
    // show in the counts.
    engine.runFor(3);
    EXPECT_EQ(engine.trace().count("event", "ShowMyScreen"), 1u);
    EXPECT_EQ(engine.trace().count("sound", "completeS play"), 1u);
    EXPECT_EQ(errors(), "");
}

TEST_F(VanishingHold, TheWinComesTwoSecondsAfterTheEnd) {
    loadAndPlace();
    engine.input().press(screenPoint({0, 0, -6}));
    // The end of the vanishing clears moveIt, which makes the flag's fall the moment to measure
    // from.
    ASSERT_TRUE(runUntil([&] { return !games::vanishingscene::moveIt; }, 2.2));
    double ended = engine.clock().time;
    ASSERT_TRUE(runUntil([&] { return engine.trace().has("event", "ShowMyScreen"); }, 2.5));
    // The tolerance is two frames at 60 a second.
    EXPECT_NEAR(engine.clock().time - ended, 2, 1.0 / 30);
}

} // namespace

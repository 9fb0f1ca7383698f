// The three surprises once their bands are gone: the model smashed in one
// tap or three, the crate sprayed under a held finger, the screen's glass
// knocked out piece by piece.
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/particle_system.h"
#include "rubber_band_fixture.h"

namespace {

using platform::BoxCollider;
using platform::ParticleSystem;
using testing_support::RubberBandScene;
using namespace testing_support;

// Each test loads a layout, cuts away its bands and then taps, holds or clicks on the object they
// were wrapped round. The shared helper does the loading and cutting and waits for the camera,
// because taps are aimed at world points and need the final view. Results are read from object
// state and from the engine's trace of sounds, haptics and events. Trace counts add up as a test
// runs, so haptics are compared with a number taken just before the action under test.
class SurpriseScene : public RubberBandScene {
  protected:
    // The layout with its bands cut and the camera at the surprise's pose.
    void freed(int layout) {
        loadLayout(layout);
        cutAllBands();
        // The camera has arrived by the end of this run: the pose test below checks it straight
        // after this call.
        engine.runFor(1.05);
    }
    // The model with the wanted variant: loads until the draw gives it.
    void modelWithVariant(int variant) {
        // Each attempt reloads the scene and cuts the bands again, since the variant is drawn anew
        // with each load. The limit of 30 ends the loop if the wanted one never comes.
        for (int attempt = 0; attempt < 30; ++attempt) {
            freed(kModel);
            if (model().variant() == variant) return;
        }
        // FAIL leaves this helper only; the test that called it carries on with its next line.
        FAIL() << "variant " << variant << " never drawn";
    }
    games::BreakAbleObjects& model() { return at("Surprises/Model").need<games::BreakAbleObjects>(); }
    SceneObject& part(int i) { return at("Surprises/Model").child(i); }
    // True only when every piece of the part is falling, so one piece still held makes it false. A
    // part without pieces would count as down.
    bool partDown(int i) {
        for (auto& piece : part(i).children())
            if (!falling(*piece)) return false;
        return true;
    }
    Vec3 modelCentre() { return {0, 2.4f, 0}; }
    std::size_t smashes() { return count("sound", "Sounds/Smash play"); }
};

TEST_F(SurpriseScene, OneTapSmashesTheWholeModelAndWinsFourSecondsLater) {
    modelWithVariant(1);
    EXPECT_TRUE(at("GameCanvas/BreakText").activeSelf());
    // Taken after the bands are cut, so that only the tap's own haptic is counted.
    std::size_t haptics = softHaptics();
    tapWorld(modelCentre());
    EXPECT_FALSE(at("GameCanvas/BreakText").activeSelf());
    EXPECT_EQ(smashes(), 1u);
    EXPECT_EQ(softHaptics(), haptics + 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(partDown(i)) << "part " << i;
    EXPECT_FALSE(at("Surprises/Model").need<BoxCollider>().enabled());
    tapWorld(modelCentre());
    EXPECT_EQ(smashes(), 1u) << "the model's box is off: nothing tagged Model is hit";
    // The two runs bracket the delay: no win after 3.8 s, one win by 4.1 s.
    engine.runFor(3.8);
    EXPECT_EQ(wins(), 0u);
    engine.runFor(0.3);
    EXPECT_EQ(wins(), 1u);
    EXPECT_TRUE(errors().empty()) << errors();
}

TEST_F(SurpriseScene, ThreeTapsBringThePartsDownInOrderAndAFourthDoesNothing) {
    modelWithVariant(2);
    std::size_t haptics = softHaptics();
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap + 1));
        tapWorld(modelCentre());
        EXPECT_EQ(model().taps(), tap + 1);
        EXPECT_EQ(smashes(), static_cast<std::size_t>(tap + 1));
        // Parts fall in child order, one a tap: after the second tap (tap is 1) parts 0 and 1 are
        // down and part 2 still stands.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(partDown(i), i <= tap) << "part " << i;
        // The box must outlast the first two taps, or the later ones would find nothing to hit;
        // the third tap turns it off.
        EXPECT_EQ(at("Surprises/Model").need<BoxCollider>().enabled(), tap < 2);
        engine.runFor(0.5);
    }
    tapWorld(modelCentre());
    EXPECT_EQ(smashes(), 3u);
    EXPECT_EQ(softHaptics(), haptics) << "the three-tap variant gives no haptic";
    // Half a second already passed after the third tap, so this ends about 4.1 s after it. The
    // further 5 s show that the win is not raised twice.
    engine.runFor(3.6);
    EXPECT_EQ(wins(), 1u);
    engine.runFor(5);
    EXPECT_EQ(wins(), 1u);
    EXPECT_TRUE(errors().empty()) << errors();
}

TEST_F(SurpriseScene, APressOnNothingHidesTheModelsHint) {
    // Either variant will do here, because a press that misses the model counts no tap.
    freed(kModel);
    ASSERT_TRUE(at("GameCanvas/BreakText").activeSelf());
    tapAt({540, 1850}); // the sky above everything
    EXPECT_FALSE(at("GameCanvas/BreakText").activeSelf());
    EXPECT_EQ(smashes(), 0u);
    EXPECT_EQ(model().taps(), 0);
}

TEST_F(SurpriseScene, EachSurpriseMovesTheCameraToItsPose) {
    struct Pose {
        int layout;
        Vec3 position;
    };
    for (Pose p : {Pose{kModel, {0, 4, -9.31f}}, Pose{kPaint, {0, 5.25f, -6.32f}},
                   Pose{kScreen, {0, 5.25f, -6.32f}}}) {
        SCOPED_TRACE("layout " + std::to_string(p.layout));
        freed(p.layout);
        const auto& camera = at("Main Camera").transform();
        EXPECT_NEAR(distance(camera.localPosition(), p.position), 0, 1e-4);
        EXPECT_NEAR(platform::angleBetween(camera.rotation(), platform::Quat::euler(10, 0, 0)), 0, 0.01);
    }
}

TEST_F(SurpriseScene, TheDoneButtonComesFourSecondsAfterTheSprayIsReadyUnsprayed) {
    loadLayout(kPaint);
    cutAllBands();
    // A single step replaces the usual wait for the camera, which would use up a second of the
    // four being measured.
    engine.step(); // the spray's set-up
    EXPECT_TRUE(at("GameCanvas/CleanText").activeSelf());
    EXPECT_TRUE(at("SprayCan").activeSelf());
    // The button is still hidden at 3.9 s and shown by 4.05 s.
    engine.runFor(3.9);
    EXPECT_FALSE(at("GameCanvas/DoneBt").activeSelf());
    engine.runFor(0.15);
    EXPECT_TRUE(at("GameCanvas/DoneBt").activeSelf());
    EXPECT_EQ(count("sound", "Sounds/Spray"), 0u);

    click("GameCanvas/DoneBt");
    EXPECT_FALSE(at("GameCanvas/DoneBt").activeSelf());
    EXPECT_FALSE(at("Surprises/Paint/Dust").activeSelf());
    engine.runFor(2.1);
    EXPECT_EQ(wins(), 1u);
}

TEST_F(SurpriseScene, AHeldFingerSpraysWhereItPointsWithItsSoundUntilRelease) {
    freed(kPaint);
    auto& spray = at("Effects/Spray");
    // On the surface of an upright cube reaching 0.95 from its centre, the largest offset along an
    // axis is 0.95. An offset of (-0.5, 0, -0.95) gives 0.95 and passes; a point inside the cube
    // gives less.
    auto onCrate = [&] {
        Vec3 p = spray.transform().position() - at("Surprises/Paint").transform().position();
        float outer = std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)});
        return std::abs(outer - 0.95f) < 1e-3;
    };
    engine.input().press(screenPoint({-0.5f, 2.4f, -0.95f}));
    engine.run(2);
    EXPECT_EQ(count("sound", "Sounds/Spray play RubberbandSpray"), 1u);
    EXPECT_FALSE(at("GameCanvas/CleanText").activeSelf());
    EXPECT_TRUE(spray.need<ParticleSystem>().isPlaying());
    EXPECT_TRUE(onCrate());
    Vec3 first = spray.transform().position();
    EXPECT_LT(first.x, -0.3f);

    // The finger moves without being lifted, so this is still the same press.
    engine.input().moveTo(screenPoint({0.5f, 2.4f, -0.95f}));
    engine.run(10);
    EXPECT_TRUE(onCrate());
    EXPECT_GT(spray.transform().position().x, 0.3f) << "the spray follows the finger";
    EXPECT_GT(spray.need<ParticleSystem>().particleCount(), 0);
    EXPECT_TRUE(at("Sounds/Spray").need<platform::AudioSource>().isPlaying());

    engine.input().release();
    engine.step();
    EXPECT_EQ(count("sound", "Sounds/Spray stop"), 1u);
    EXPECT_FALSE(at("Sounds/Spray").need<platform::AudioSource>().isPlaying());
    // Where the spray stood at release; ten more frames must leave it exactly there.
    Vec3 last = spray.transform().position();
    engine.run(10);
    EXPECT_EQ(spray.transform().position(), last) << "no spray without a finger";
}

TEST_F(SurpriseScene, TheGlassShowsDoneWhenAllButTwentyPiecesAreOut) {
    struct Glass {
        int pieces;
        int doneAt;
    };
    // With 48 pieces the button is due at 48 - 20 = 28. With 12 there are fewer than twenty to
    // begin with, so the first piece knocked out is enough.
    for (Glass g : {Glass{48, 28}, Glass{12, 1}}) {
        SCOPED_TRACE(std::to_string(g.pieces) + " pieces");
        // Without this the second round would also count the first round's win.
        engine.trace().clear();
        loadLayout(kScreen);
        SceneObject& glass = at("Surprises/Screen/Glass");
        // Trims the glass to the wanted number. Counting upwards relies on destroyed children
        // keeping their places until the step after the loop.
        for (int i = g.pieces; i < glass.childCount(); ++i)
            platform::destroy(glass.child(i));
        engine.step();
        // The bands are cut only after the trimming, which is why the shared helper is not used
        // here.
        cutAllBands();
        engine.runFor(1.05);
        auto& screen = at("Surprises/Screen").need<games::PartsBreaking>();
        ASSERT_EQ(screen.TotalAmount, g.pieces);
        // Bottom row first, so that a falling piece never covers the next.
        std::vector<SceneObject*> pieces;
        for (auto& piece : glass.children())
            pieces.push_back(piece.get());
        std::size_t haptics = softHaptics();
        // Here n is the number of pieces out once the hold is over, so it compares directly with
        // doneAt: for 48 pieces the button is hidden at 27 and shown at 28.
        for (int n = 1; n <= static_cast<int>(pieces.size()); ++n) {
            hold(pieces[static_cast<std::size_t>(n - 1)]->transform().position(), 2);
            ASSERT_TRUE(falling(*pieces[static_cast<std::size_t>(n - 1)])) << "piece " << n;
            EXPECT_EQ(at("GameCanvas/DoneBt1").activeSelf(), n >= g.doneAt) << "piece " << n;
        }
        EXPECT_EQ(softHaptics(), haptics + pieces.size());
        click("GameCanvas/DoneBt1");
        EXPECT_FALSE(at("GameCanvas/DoneBt1").activeSelf());
        engine.runFor(2.1);
        EXPECT_GE(wins(), 1u);
        EXPECT_TRUE(errors().empty()) << errors();
    }
}

TEST_F(SurpriseScene, AFingerHeldOnOnePieceKnocksItOutOnceAndTheShardsStartThere) {
    freed(kScreen);
    SceneObject& piece = at("Surprises/Screen/Glass/Shard 3");
    // Copied before the hold, because the piece falls away from this point.
    Vec3 at3 = piece.transform().position();
    std::size_t haptics = softHaptics();
    // Thirty frames are half a second on one spot, yet the count, the haptic and the sound below
    // must each come once.
    hold(at3, 30);
    auto& screen = at("Surprises/Screen").need<games::PartsBreaking>();
    EXPECT_EQ(screen.PartCount, 1);
    EXPECT_EQ(piece.tag, "None");
    EXPECT_TRUE(falling(piece));
    EXPECT_EQ(softHaptics(), haptics + 1);
    EXPECT_EQ(count("sound", "Sounds/Crack play"), 1u);

    // The burst leaves from the piece, not from where the shards stood before.
    auto& shards = at("Effects/Shards").need<ParticleSystem>();
    // Removes what is left of the first burst, so that the particles measured below belong to the
    // second piece.
    shards.clear();
    SceneObject& next = at("Surprises/Screen/Glass/Shard 5");
    Vec3 at5 = next.transform().position();
    engine.input().press(screenPoint(at5));
    engine.step();
    engine.input().release();
    // Waits up to three frames and stops at the first particles, while they are still close to
    // where they started.
    for (int i = 0; i < 3 && shards.particleCount() == 0; ++i)
        engine.step();
    // An empty burst would let the loop below pass without checking anything.
    ASSERT_GT(shards.particleCount(), 0);
    for (const auto& p : shards.particles())
        EXPECT_LT(distance(p.position, at5), 0.2f);
}

} // namespace

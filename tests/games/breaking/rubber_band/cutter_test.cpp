// The cutter against each tag it knows (and one it does not), the flying
// band, the bomb that loses and the balloon that bursts on its fourth hit.
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/animator.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "rubber_band_fixture.h"

namespace {

using platform::BoxCollider;
using platform::Quat;
using testing_support::RubberBandScene;
using namespace testing_support;

// Puts the cutter on one object for each tag and compares the count, sounds, haptics, materials
// and flying band with a row of expected results. Two further tests follow the special surprises
// to their end: the bomb to the loss, the balloon through four hits to the win. Each row or test
// loads its own layout first, so cut counts start from zero. Time is stepped by hand, and the
// checks depend on how much has run since the touch.
struct Touch {
    const char* tag;
    int layout;
    const char* path;
    bool counted;    // a band: counted, with its flying band and haptic
    bool goesAtOnce; // destroyed at the end of the frame
    bool turned;     // the flying band first lies down as the band did
    Vec3 offset{};   // where on it the cutter touches, from its centre
};

TEST_F(RubberBandScene, TheCutterActsByTheTagOfWhatItTouches) {
    const Touch cases[] = {
        {"obj", kModel, "Bands/Model/Upright/Band A0", true, true, false},
        {"obj1", kModel, "Bands/Model/Across/Band C0", true, true, true, {-0.95f, 0, 0}},
        {"bulbobj", kBulb, "Bands/Bulb/Upright/Ring 0", true, false, true},
        {"bomb", kBombs, "Surprises/Bomb lamp/Bomb1", false, false, false},
        {"baloon", kBalloon, "Surprises/Balloon/HitBox", false, false, false},
        {"Paint", kPaint, "Surprises/Paint", false, false, false, {0.85f, 0, 0}}, // clear of the bands
    };
    for (const Touch& c : cases) {
        SCOPED_TRACE(c.tag);
        // Cleared for each row, or the sound and haptic counts would include those of earlier
        // rows.
        engine.trace().clear();
        loadLayout(c.layout);
        SceneObject& touched = at(c.path);
        // Guards the table against the scene: a path whose object has another tag would test the
        // wrong branch.
        ASSERT_EQ(touched.tag, c.tag);
        // Read before the touch, because some bands are destroyed by it. Objects that are not
        // bands keep a default colour, which is never compared.
        platform::Color bandColour =
            c.counted ? touched.need<platform::MeshRenderer>().sharedMaterial()->color : platform::Color{};
        Vec3 where = touched.transform().position() + c.offset;
        touchWithCutter(touched, c.offset);

        EXPECT_EQ(game().RuberCuting, c.counted ? 1 : 0);
        EXPECT_EQ(softHaptics(), c.counted ? 1u : 0u);
        // The balloon also makes the snip sound although its hit is not counted as a band; the
        // bomb and the paint make none.
        EXPECT_EQ(count("sound", "Sounds/Snip play"), c.counted || c.layout == kBalloon ? 1u : 0u);
        EXPECT_EQ(gone(c.path), c.goesAtOnce);
        // The bulb's band outlives the touch, so it is hidden and loses its body and collider at
        // once. Without them it can't be touched a second time while it waits to be destroyed.
        if (std::string(c.tag) == "bulbobj") {
            EXPECT_FALSE(touched.need<platform::MeshRenderer>().enabled());
            EXPECT_EQ(touched.get<platform::RigidBody>(), nullptr);
            EXPECT_EQ(touched.get<platform::MeshCollider>(), nullptr);
            EXPECT_EQ(materialName("Surprises/Bulb/Glass"), "RubberbandBulbOff");
            EXPECT_EQ(materialName("Surprises/Bulb/Base"), "RubberbandBulbOff");
            EXPECT_FALSE(at("Surprises/Bulb/Shine").activeSelf());
        }
        auto flying = flyingBands();
        // An assertion that stops the test, since the next block reads flying[0].
        ASSERT_EQ(flying.size(), c.counted ? 1u : 0u);
        if (c.counted) {
            SceneObject& band = *flying[0];
            EXPECT_TRUE(band.need<platform::Animator>().enabled());
            EXPECT_EQ(band.need<platform::SkinnedMeshRenderer>().sharedMaterial()->color, bandColour);
            // It starts from the cutter's point, in front of the bands.
            Vec3 start = band.transform().position();
            EXPECT_NEAR(start.x, where.x, 1e-3);
            EXPECT_NEAR(start.y, where.y, 1e-3);
            EXPECT_FLOAT_EQ(start.z, -3.2f);
            Quat turn = band.transform().rotation();
            // Asks only which of the two poses is nearer, so a small turn already made on the way
            // does not matter.
            float fromLying = platform::angleBetween(turn, Quat::euler(-90, 90, 0));
            float fromUpright = platform::angleBetween(turn, Quat::identity());
            EXPECT_EQ(fromLying < fromUpright, c.turned) << fromLying << " " << fromUpright;

            // Long enough for the flight to end. The height is fixed, while x, z and the yaw need
            // only lie within their ranges.
            engine.runFor(1.1);
            Vec3 end = band.transform().position();
            EXPECT_FLOAT_EQ(end.y, 4.2f);
            EXPECT_GE(end.x, 0.85f);
            EXPECT_LE(end.x, 4.0f);
            EXPECT_GE(end.z, -3.45f);
            EXPECT_LE(end.z, -2.0f);
            Vec3 e = band.transform().eulerAngles();
            // Brings an angle above 180 into the signed range: 330 becomes -30, which the limits
            // below can judge.
            float yaw = e.y > 180 ? e.y - 360 : e.y;
            EXPECT_GE(yaw, -45.01f);
            EXPECT_LE(yaw, 44.01f);
            // Rebuilds the rotation from the yaw alone, so any pitch or roll left over from a
            // lying start would show as a difference.
            EXPECT_NEAR(platform::angleBetween(band.transform().rotation(), Quat::euler(0, yaw, 0)), 0, 0.1);
            // Makes 3.1 s since the touch, past both the flying band's 3 s and the 1.5 s of the
            // bulb's band checked below.
            engine.runFor(2);
            EXPECT_TRUE(flyingBands().empty()) << "a flying band lasts 3 s";
        }
        if (std::string(c.tag) == "bulbobj") {
            EXPECT_TRUE(gone(c.path)) << "the bulb band goes 1.5 s after the cut";
        }
        EXPECT_TRUE(errors().empty()) << errors();
    }
}

TEST_F(RubberBandScene, ABombBlowsUpAndLosesTwoSecondsLaterWithBandsLeft) {
    loadLayout(kBombs);
    touchWithCutter(at("Surprises/Bomb lamp/Bomb1"));
    EXPECT_EQ(count("sound", "Sounds/Bomb play RubberbandBoom"), 1u);
    EXPECT_FALSE(cutter().activeSelf());
    EXPECT_FALSE(at("Surprises/Bomb lamp/Bomb1").activeSelf());
    EXPECT_FALSE(at("Surprises/Bomb lamp/Bomb2").activeSelf());
    for (const char* effect : {"Effects/Smoke1", "Effects/Smoke2", "Effects/Fire1", "Effects/Fire2"})
        EXPECT_TRUE(at(effect).need<platform::ParticleSystem>().isPlaying()) << effect;
    EXPECT_EQ(game().RuberCuting, 0);
    // All six bands are still there, so the loss comes from the bomb and not from the band count.
    EXPECT_EQ(bands().size(), 6u);
    // 1.85 s and then 2.05 s bracket the two-second delay: no loss before it, exactly one after.
    engine.runFor(1.85);
    EXPECT_EQ(losses(), 0u);
    engine.runFor(0.2);
    EXPECT_EQ(losses(), 1u);
    EXPECT_EQ(wins(), 0u);
    EXPECT_TRUE(at("UiCanvas/Loss").activeSelf());
}

TEST_F(RubberBandScene, TheBalloonShrinksTakesItsColoursAndBurstsOnTheFourthHit) {
    loadLayout(kBalloon);
    SceneObject& balloon = at("Surprises/Balloon/Holder/Baloon");
    SceneObject& hitBox = at("Surprises/Balloon/HitBox");
    auto& burst = at("Effects/BalloonBurst");
    // Three sizes for four hits: the last hit hides the balloon, so only hits 0 to 2 read this
    // array.
    const float scales[] = {0.035f, 0.025f, 0.015f};
    const char* colours[] = {"RubberbandBalloonOrange", "RubberbandBalloonPink", "RubberbandBalloonPurple",
                             "RubberbandBalloonBlue"};
    const char* effects[] = {"Effects/Water", "Effects/Balls", "Effects/Water", "Effects/Balls"};
    Vec3 aside{-2.6f, 2.4f, 0};
    for (int hit = 0; hit < 4; ++hit) {
        SCOPED_TRACE("hit " + std::to_string(hit + 1));
        touchWithCutter(hitBox);
        EXPECT_EQ(game().baloonLevel(), hit + 1);
        EXPECT_EQ(cutterScript().balloonHitsSeen(), hit + 1);
        // The box goes off with the hit itself, which opens the gap in which further touches do
        // not count.
        EXPECT_FALSE(hitBox.need<BoxCollider>().enabled());
        EXPECT_EQ(burst.need<platform::ParticleRenderer>().sharedMaterial()->name, colours[hit]);
        EXPECT_EQ(balloon.need<platform::MeshRenderer>().sharedMaterial()->name, colours[hit]);
        auto& effect = at(effects[hit]);
        EXPECT_TRUE(effect.need<platform::ParticleSystem>().isPlaying());
        EXPECT_EQ(effect.transform().position(), at("Surprises/Balloon/BurstPoint").transform().position());
        if (hit < 3) {
            engine.runFor(0.2);
            EXPECT_NEAR(balloon.transform().localScale().x, scales[hit], 1e-5);
            // A pass through the box inside the gap does nothing.
            cutter().transform().setPosition(aside);
            // The cutter spends three frames outside, so the next touch is a new entry and not a
            // stay in the box.
            engine.run(3);
            touchWithCutter(hitBox);
            EXPECT_EQ(game().baloonLevel(), hit + 1);
            // Moved away before the box comes back on, or the waiting cutter could score the next
            // hit by itself.
            cutter().transform().setPosition(aside);
            engine.runFor(1.3);
            EXPECT_TRUE(hitBox.need<BoxCollider>().enabled());
            EXPECT_TRUE(balloon.need<platform::MeshCollider>().enabled());
        }
    }
    EXPECT_FALSE(balloon.activeSelf());
    EXPECT_FALSE(balloon.need<platform::MeshRenderer>().enabled());
    EXPECT_FALSE(cutter().activeSelf());
    EXPECT_TRUE(at("Effects/Confetti").need<platform::ParticleSystem>().isPlaying());
    // The win is read after a wait, and must have come exactly once.
    engine.runFor(2.1);
    EXPECT_EQ(wins(), 1u);
    EXPECT_TRUE(errors().empty()) << errors();
}

} // namespace

// A stroke of the knife: the bend, the drop, the table hit, and what a
// release before and after the drop does.
#include <algorithm>
#include <string>

#include "games/breaking/knife_slicing/local_poses.h"
#include "knife_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "shell/sound_managers.h"

namespace {

using testing_support::KnifeScene;

// Plays strokes on the first food through finger presses and follows each from the bend to the
// drop and the release. A press moves the stroke on, its bottom gives the slice a rigid body, and
// only a release after that moves on to the next slice. SetUp waits for the food's first slide and
// then clears the trace, so the counts cover just the test's own strokes.
class KnifeStroke : public KnifeScene {
  protected:
    void SetUp() override {
        load();
        engine.run(15); // the food at its first stop
        engine.trace().clear();
    }
    float knifeY() { return knife().transform().localPosition().y; }
    // The sound manager is kept across loads, outside the scene.
    platform::AudioSource& efx() { return *shell::SoundManagerSlicer::instance().efxSource; }
    // A slice has a rigid body only once it has been dropped, so this counts the slices cut loose.
    int bodies() {
        int n = 0;
        for (int i = 0; i < food().childCount(); ++i)
            n += slice(i).get<platform::RigidBody>() ? 1 : 0;
        return n;
    }
};

TEST_F(KnifeStroke, EachUpdateBendsTheSliceByTheBendingValueUntilZeroWithTheContinuousHaptic) {
    float bending = slicer().bendingValue;
    ASSERT_GT(bending, 0);
    // A bending value of 5, for example, gives 20 updates from 100 to 0. The ten frames run later
    // must still end before the 36-frame stroke does, so the count has to stay below 26.
    int updates = static_cast<int>(100 / bending);
    press();
    EXPECT_FLOAT_EQ(weight(0), 100 - bending);
    EXPECT_EQ(engine.trace().count("haptic", "continuous 0.43 0.18 0.2"), 1u);
    // One update fewer, because press() has already run the first frame.
    engine.run(updates - 1);
    EXPECT_FLOAT_EQ(weight(0), 0);
    EXPECT_EQ(engine.trace().count("haptic", "continuous"), static_cast<std::size_t>(updates));
    engine.run(10); // the stroke goes on: the slice stays at 0, no more haptics
    EXPECT_FLOAT_EQ(weight(0), 0);
    EXPECT_EQ(engine.trace().count("haptic", "continuous"), static_cast<std::size_t>(updates));
    EXPECT_EQ(weight(1), 100) << "only the slice under the knife bends";
    EXPECT_TRUE(stroke().tween().playing());
}

TEST_F(KnifeStroke, PressingLoopsTheCuttingSoundAndLiftingStopsIt) {
    press();
    EXPECT_TRUE(engine.trace().has("sound", "SoundManagerSlicer/Efx play KnifeCutting"));
    EXPECT_TRUE(efx().isPlaying());
    EXPECT_TRUE(efx().loop);
    release();
    EXPECT_FALSE(efx().isPlaying());
    EXPECT_TRUE(engine.trace().has("sound", "SoundManagerSlicer/Efx stop"));
}

TEST_F(KnifeStroke, TheBottomOfTheStrokeDropsTheSliceAndHitsTheTable) {
    // Stops one frame short of the bottom, so the next single frame pins the drop to frame 36.
    press(kStrokeFrames - 1);
    EXPECT_EQ(bodies(), 0);
    EXPECT_FALSE(slicer().stepCompleted());
    engine.run(1);
    EXPECT_FLOAT_EQ(knifeY(), 0) << "the knife is on the board";
    EXPECT_TRUE(slicer().stepCompleted());
    ASSERT_EQ(bodies(), 1);
    ASSERT_NE(slice(0).get<platform::RigidBody>(), nullptr);
    // The table hit: its sound on a temporary object, the cutting sound and
    // the continuous haptic stopped, the medium preset.
    EXPECT_TRUE(engine.trace().has("sound", "play KnifeTableHit"));
    EXPECT_FALSE(efx().isPlaying());
    EXPECT_TRUE(engine.trace().has("haptic", "stop"));
    EXPECT_TRUE(engine.trace().has("log", "VibrateHaptic->6"));
    EXPECT_TRUE(engine.trace().has("haptic", "preset medium"));

    // The slice falls away from the food onto the board, on its own.
    platform::Vec3 neighbour = slice(1).transform().position();
    engine.run(90);
    // An upright slice has an up vector with x 0; below -0.5 means it leans more than 30 degrees
    // towards negative x.
    EXPECT_LT(slice(0).transform().up().x, -0.5f) << "it tipped away from the knife";
    EXPECT_GT(slice(0).transform().position().y, -0.05f) << "it lies on the board";
    EXPECT_EQ(slice(1).transform().position(), neighbour) << "the next slice stays";
    EXPECT_EQ(errors(), "");
}

TEST_F(KnifeStroke, ALiftBeforeTheDropPausesTheStrokeAndTheNextPressGoesOn) {
    float top = knifeY();
    press(12);
    release();
    float paused = knifeY();
    EXPECT_LT(paused, top);
    engine.run(20);
    // Compared exactly, since a paused stroke must not move the knife at all.
    EXPECT_EQ(knifeY(), paused) << "the knife waits where it stopped";
    EXPECT_EQ(slicer().slice(), 0);
    EXPECT_FALSE(slicer().stepCompleted());
    EXPECT_EQ(bodies(), 0);
    float x = food().transform().localPosition().x;
    EXPECT_EQ(x, food().need<games::localPoses>().xpos[0]) << "the food stays";

    // The first press ran 12 frames and the release frame adds none, so these 23 make 35, one
    // short of the drop. A stroke that began again would need 36.
    press(kStrokeFrames - 13);
    EXPECT_FALSE(slicer().stepCompleted()) << "the second press only goes on with the stroke";
    engine.run(1);
    EXPECT_TRUE(slicer().stepCompleted());
    EXPECT_EQ(bodies(), 1);
    EXPECT_EQ(slicer().slice(), 0);
}

TEST_F(KnifeStroke, ALiftAfterTheDropSlidesTheFoodToTheNextStopAndRaisesTheKnife) {
    const auto& xpos = food().need<games::localPoses>().xpos;
    float top = knifeY();
    // Holds five frames past the drop: the slice index changes on the release, not at the bottom
    // of the stroke.
    press(kStrokeFrames + 5);
    release();
    EXPECT_EQ(slicer().slice(), 1);
    EXPECT_FALSE(slicer().stepCompleted());
    EXPECT_FLOAT_EQ(knifeY(), top);
    EXPECT_FALSE(stroke().tween().playing());
    engine.run(12);
    EXPECT_FLOAT_EQ(food().transform().localPosition().x, xpos[1]);

    // The next stroke bends the next slice.
    press(3);
    // Three updates on slice 1, whose weight was still 100, show that the index chosen at the
    // release is the one that bends.
    EXPECT_FLOAT_EQ(weight(1), 100 - 3 * slicer().bendingValue);
}

TEST_F(KnifeStroke, ALiftRemovesATemporarySoundObjectNamedISound) {
    // Must exist before the release, which is when the object is looked up by name.
    engine.createObject("ISound");
    press(3);
    release();
    auto logs = texts("log");
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "1"), 1);
    // One more frame, so that a removal carried out at the end of a frame is over before the
    // search.
    engine.step();
    EXPECT_EQ(platform::find("ISound"), nullptr);
}

} // namespace

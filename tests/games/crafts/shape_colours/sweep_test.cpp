// The knife's sweep over the real pile: each item counts once however often
// the knife passes it, light haptics for all but the last, and at the last a
// medium one and KnifeSetBack (the knife off, the bar on).
#include <string>

#include "platform/physics/rigid_body.h"
#include "shape_colours_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::ShapeColoursScene;

TEST_F(ShapeColoursScene, TheSweepCountsEachItemOnceAndTheLastSendsKnifeSetBack) {
    load();
    int left = thrower().itemsLeft();
    ASSERT_GT(left, 1);
    EXPECT_EQ(at("Items").childCount(), left);
    EXPECT_TRUE(on("Knife"));
    EXPECT_FALSE(on("Canvas/ColorBar"));

    // Half the pile, there and back: the items passed twice count once.
    for (float z = -kPileHalf; z < 0; z += 1) {
        sweepRow(z);
        sweepRow(z, 4.5f, -4.5f);
    }
    int firstHalf = thrower().knockedOff();
    EXPECT_GT(firstHalf, 0);
    EXPECT_LT(firstHalf, left);
    EXPECT_EQ(static_cast<int>(engine.trace().count("haptic", "preset light")), firstHalf);
    EXPECT_EQ(logLines("SetBack"), 0);
    SceneObject& knocked = *platform::findWithTag("Finish");
    EXPECT_FALSE(knocked.need<platform::RigidBody>().isKinematic);
    EXPECT_FALSE(knocked.need<platform::SphereCollider>().enabled());

    sweepPile();
    EXPECT_EQ(thrower().knockedOff(), left);
    EXPECT_EQ(static_cast<int>(engine.trace().count("haptic", "preset light")), left - 1);
    EXPECT_EQ(engine.trace().count("haptic", "preset medium"), 1u);
    EXPECT_EQ(logLines("SetBack"), 1);
    EXPECT_FALSE(at("Knife").activeSelf());
    EXPECT_TRUE(on("Canvas/ColorBar"));
    EXPECT_EQ(engine.trace().count("sound", "Sounds/Hit oneshot ShapeColorsHit"),
              static_cast<std::size_t>(left - 1));

    // The knocked-off items fly off and are gone 5 s later.
    EXPECT_EQ(platform::findWithTag("Player"), nullptr);
    engine.runFor(5.1);
    EXPECT_EQ(at("Items").childCount(), 0);
    EXPECT_EQ(errors(), "");
}

} // namespace

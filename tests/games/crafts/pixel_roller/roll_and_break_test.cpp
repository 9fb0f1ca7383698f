// Rolling flat (n - 1 flattenings end it, a flat cube never counts again),
// the lift and the swap, and the three Break taps with their impulses.
#include <cmath>

#include "pixel_roller_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"

namespace {

using platform::BoxCollider;
using platform::RigidBody;
using testing_support::PixelRollerScene;

// Takes a disabled collider as the mark of a flat cube, which gives the test a count from the
// scene itself to hold against the planer's own.
int flatCubes(platform::SceneObject& animal) {
    int flat = 0;
    for (auto& c : animal.children())
        flat += c->need<BoxCollider>().enabled() ? 0 : 1;
    return flat;
}

TEST_F(PixelRollerScene, RollingEndsAfterAllButOneCubeAreFlatAndCountsEachOnce) {
    // Each animal gets a fresh load, because the rolling loop below ends with the roller off and
    // the cubes flat.
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(kAnimals[static_cast<std::size_t>(index)]);
        load({{"animalIndex", index}});
        build();
        int n = cubes();
        // Half way down, back up over the flat rows, then down to the end.
        rollTo(-1.5f);
        int counted = planer().flattened();
        EXPECT_GT(counted, 0);
        EXPECT_EQ(counted, flatCubes(animal()));
        // Going back to the top passes over the rows already flat, so a cube that could count
        // twice would raise the number here.
        rollTo(kRollerTop);
        EXPECT_EQ(planer().flattened(), counted) << "a flat cube counted again";
        platform::Vec3 p = roller().transform().position();
        // The roller goes off by itself once enough cubes are flat. Lowering it by 0.1 a step lets
        // the count be checked before each move, and the assert on the height keeps the loop from
        // running on if that never happens.
        while (on("Roller")) {
            ASSERT_GT(p.y, kRollerBottom) << "the roller reached the bottom still on";
            EXPECT_LT(planer().flattened(), n - 1);
            p.y -= 0.1f;
            roller().transform().setPosition(p);
            engine.step();
        }
        // At least, not exactly, n - 1: the rolling can end on a step that flattens more than one
        // cube.
        EXPECT_GE(planer().flattened(), n - 1);
        for (auto& c : animal().children()) {
            if (c->need<BoxCollider>().enabled()) continue;
            // The w of a unit quaternion is the cosine of half the angle, and both signs mean the
            // same turn, so 1 is no turn at all. A tilt of 10 degrees would give about 0.996 and
            // fail.
            EXPECT_NEAR(std::fabs(c->transform().rotation().w), 1, 1e-6f) << c->name << " stands flat";
        }
        EXPECT_GE(engine.trace().count("haptic"), static_cast<std::size_t>(n - 1));
        EXPECT_TRUE(engine.trace().has("sound", "play PixelRollerRoller"));
        EXPECT_EQ(errors(), "");
        // Otherwise the haptics and the sound of this animal would count towards the next one's
        // checks.
        engine.trace().clear();
    }
}

TEST_F(PixelRollerScene, TheFlatAnimalLiftsAndIsSwappedForItsBreakableCopy) {
    load({{"animalIndex", 1}});
    build();
    // Read before the rolling, since the lift changes this same local height.
    float homeY = animal().transform().localPosition().y;
    rollTo(kRollerBottom);
    EXPECT_FALSE(on("Roller"));
    EXPECT_TRUE(on("Canvas/HintTapToBreak"));
    // Two waits of 0.3 s bracket the swap: after the first the animal is 5 higher but still shown,
    // after the second the copy has taken its place.
    engine.runFor(0.3);
    EXPECT_NEAR(animal().transform().localPosition().y, homeY + 5, 1e-4f);
    EXPECT_TRUE(on(animalPath()));
    EXPECT_FALSE(on("Canvas/BtnBreak"));
    engine.runFor(0.3);
    EXPECT_FALSE(on(animalPath()));
    EXPECT_TRUE(breakable().activeSelf());
    EXPECT_TRUE(on("Canvas/BtnBreak"));
    // The copy stands where the lifted animal stood.
    EXPECT_NEAR(breakable().transform().position().y, animal().transform().position().y, 1e-4f);
}

TEST_F(PixelRollerScene, EachBreakFreesItsOwnGroupAndTheThirdWins) {
    load();
    buildAndRoll();
    ASSERT_TRUE(on("Canvas/BtnBreak"));
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap + 1));
        click("Canvas/BtnBreak");
        EXPECT_EQ(manager().breaks(), tap + 1);
        for (int g = 0; g < 3; ++g) {
            platform::SceneObject& group = breakable().child(g);
            // An empty group would let the loop below pass without checking a single piece.
            ASSERT_GT(group.childCount(), 0);
            for (auto& piece : group.children()) {
                auto& body = piece->need<RigidBody>();
                // Groups are freed in child order and stay free: after the second tap (tap = 1)
                // groups 0 and 1 are loose and group 2 is still held.
                bool freed = g <= tap;
                EXPECT_EQ(body.isKinematic, !freed) << group.name << "/" << piece->name;
                EXPECT_EQ(body.useGravity, freed);
                EXPECT_EQ(piece->need<BoxCollider>().enabled(), freed);
                // Groups freed by earlier taps have been moving for 0.3 s or more, so their
                // velocity is no longer the bare impulse.
                if (g != tap) continue;
                platform::Vec3 v = body.velocity(); // the impulse, before any step
                EXPECT_EQ(v.x, std::round(v.x));
                EXPECT_GE(v.x, -10);
                EXPECT_LE(v.x, 9);
                EXPECT_FLOAT_EQ(v.y, 15);
                EXPECT_EQ(v.z, std::round(v.z));
                EXPECT_GE(v.z, -9);
                EXPECT_LE(v.z, 0);
            }
        }
        EXPECT_EQ(on("Canvas/BtnBreak"), tap < 2);
        engine.runFor(0.3);
    }
    EXPECT_EQ(engine.trace().count("sound", "play PixelRollerBreak"), 3u);
    EXPECT_FALSE(on("Canvas/HintTapToBreak"));
    EXPECT_FALSE(engine.trace().has("event", "ShowMyScreen")) << "0.3 s after the third tap";
    // The win is due between 0.3 s and 0.55 s after the third tap.
    engine.runFor(0.25);
    EXPECT_TRUE(engine.trace().has("event", "ShowMyScreen"));
    EXPECT_TRUE(on("UiCanvas/Win"));
    EXPECT_EQ(errors(), "");
}

} // namespace

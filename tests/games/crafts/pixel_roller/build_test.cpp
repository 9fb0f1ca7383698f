// Building by holding: a cube a held frame, risen and tilted; releases,
// presses over the UI, and the last cube bringing the roller.
#include <cmath>

#include "pixel_roller_fixture.h"
#include "platform/math.h"
#include "platform/transform.h"

namespace {

using platform::Quat;
using testing_support::PixelRollerScene;

// Drives the builder by a held finger, one engine step at a time, and checks after each step how
// far nextCube() has come. The press takes a frame of its own and each held frame after it raises
// one cube, so the tests count steps exactly. The two helpers recognise a tilt whose angles are
// not known beforehand by trying every pair in the range.
bool sameTurn(Quat a, Quat b) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same turn, hence the inner fabs. The dot is the cosine
    // of half the angle between the turns, so 1e-5 allows about half a degree and keeps turns one
    // degree apart distinct.
    return std::fabs(std::fabs(dot) - 1) < 1e-5f;
}

// Whether the cube stands turned by (a, 0, b) for whole degrees a and b in 50..99.
bool tiltedInRange(const platform::SceneObject& cube) {
    Quat turn = cube.transform().rotation();
    for (int a = 50; a < 100; ++a)
        for (int b = 50; b < 100; ++b)
            if (sameTurn(turn, Quat::euler(static_cast<float>(a), 0, static_cast<float>(b)))) return true;
    return false;
}

TEST_F(PixelRollerScene, EachHeldFrameRaisesTheNextCubeTiltedAndAReleaseStopsIt) {
    load();
    // The rise is measured from each cube's own start, since the cubes of a picture stand at
    // different heights.
    std::vector<float> startY;
    for (int i = 0; i < cubes(); ++i)
        startY.push_back(cube(i).transform().localPosition().y);
    ASSERT_TRUE(on("Canvas/HintTapAndHold"));

    press(picture());
    EXPECT_FALSE(on("Canvas/HintTapAndHold"));
    EXPECT_EQ(builder().nextCube(), 0) << "the press frame raises nothing yet";
    for (int held = 1; held <= 4; ++held) {
        engine.step();
        EXPECT_EQ(builder().nextCube(), held);
    }
    release();
    EXPECT_TRUE(on("Canvas/HintTapAndHold"));
    engine.run(10);
    EXPECT_EQ(builder().nextCube(), 4) << "nothing rises without the finger";
    for (int i = 0; i < cubes(); ++i) {
        float rise = cube(i).transform().localPosition().y - startY[static_cast<std::size_t>(i)];
        EXPECT_NEAR(rise, i < 4 ? kOffsetY : 0, 1e-4f) << "cube " << i;
        EXPECT_EQ(tiltedInRange(cube(i)), i < 4) << "cube " << i;
    }
    EXPECT_EQ(engine.trace().count("sound", "play PixelRollerSlide"), 4u);

    press(picture());
    // The press frame raises nothing, so the two held frames take the count from 4 to 6.
    engine.run(2);
    EXPECT_EQ(builder().nextCube(), 6) << "a new press goes on at the same cube";
    EXPECT_EQ(errors(), "");
}

TEST_F(PixelRollerScene, APressOverAButtonRaisesNoCubeButItsReleaseShowsTheHint) {
    load();
    press(uiCentre("Canvas/Home") + platform::Vec2{0, 30}); // on the button, off its centre
    engine.run(5);
    EXPECT_EQ(builder().nextCube(), 0);
    EXPECT_TRUE(engine.trace().has("log", "Pressed over the UI"));
    // Switched off by hand, so that finding it on below can only be the work of the release.
    at("Canvas/HintTapAndHold").setActive(false);
    engine.input().moveTo(picture()); // slides off the button, so no click
    engine.step();
    release();
    EXPECT_TRUE(on("Canvas/HintTapAndHold"));
    EXPECT_EQ(builder().nextCube(), 0);
    EXPECT_FALSE(engine.loadPending());
}

TEST_F(PixelRollerScene, TheLastCubeBringsTheRollerAndEndsTheBuilding) {
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(kAnimals[static_cast<std::size_t>(index)]);
        load({{"animalIndex", index}});
        int n = cubes();
        // At a cube a frame an animal takes half a second to a second to build, well within the 3
        // s that build() in the fixture waits.
        EXPECT_GE(n, 30);
        EXPECT_LE(n, 60);
        press(picture());
        // The press was a frame without a cube, so n - 1 held frames leave exactly one cube to
        // raise.
        engine.run(n - 1);
        EXPECT_FALSE(on("Roller"));
        EXPECT_FALSE(engine.trace().has("log", "Completed"));
        engine.step();
        EXPECT_EQ(builder().nextCube(), n);
        EXPECT_TRUE(engine.trace().has("log", "Completed"));
        EXPECT_FALSE(builder().enabled());
        EXPECT_TRUE(on("Roller"));
        EXPECT_FALSE(on("Canvas/HintTapAndHold"));
        release();
        EXPECT_FALSE(on("Canvas/HintTapAndHold")) << "a built animal shows the hint no more";
        press(picture());
        engine.run(3);
        release();
        EXPECT_EQ(builder().nextCube(), n);
        EXPECT_EQ(errors(), "");
        // The next animal expects no "Completed" before its last cube, and this one's line would
        // still be there.
        engine.trace().clear();
    }
}

} // namespace

// The husk: each leaf's slider opens it, past 40 it opens by itself and
// reports; five small leaves bring on the long leaves' sliders, six long
// ones start the popping phase a second later. Before that the cob turns
// under a drag.
#include "platform/tween/tween.h"
#include "popcorn_fixture.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using testing_support::PopcornScene;

TEST_F(PopcornScene, ALeafLetGoBelowFortyStaysAndPastFortyOpensByItself) {
    load();
    slide("Small1", 0.3f);
    EXPECT_NEAR(opening("Small1"), 30, 0.5);
    engine.run(5);
    EXPECT_NEAR(opening("Small1"), 30, 0.5);
    EXPECT_TRUE(leaf("Small1").child(0).activeSelf()) << "the slider stays for another pull";
    EXPECT_FALSE(engine.trace().has("sound", "CornPeeling"));

    // Pulled to 0.5 the leaf takes over: 60, 70, 80, then 90 is shown as 100.
    slider("Small1").setValue(0.5f);
    EXPECT_FLOAT_EQ(opening("Small1"), 50);
    EXPECT_FALSE(leaf("Small1").child(0).activeSelf()) << "the slider's grandparent goes off";
    EXPECT_TRUE(engine.trace().has("sound", "SoundManager/Efx play CornPeeling"));
    std::vector<float> shown;
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(game().smallPealed(), 0);
        engine.step();
        shown.push_back(opening("Small1"));
    }
    EXPECT_EQ(shown, (std::vector<float>{60, 70, 80, 100}));
    EXPECT_EQ(game().smallPealed(), 1);
    engine.run(3);
    EXPECT_EQ(opening("Small1"), 100);
    EXPECT_EQ(game().smallPealed(), 1);

    // The slider no longer drives the leaf.
    slider("Small1").setValue(0.1f);
    EXPECT_EQ(opening("Small1"), 100);
}

TEST_F(PopcornScene, TheFifthSmallLeafBringsOnTheLongLeavesSliders) {
    load();
    const char* longLeaves[] = {"Long1", "Long2", "Long3", "Long4", "Long5", "Long6"};
    peel({"Small1", "Small2", "Small3", "Small4"});
    for (const char* name : longLeaves)
        EXPECT_FALSE(leaf(name).child(0).activeSelf()) << name;
    peel({"Small5"});
    EXPECT_EQ(engine.trace().count("log", "Small Pealing Completed"), 1u);
    for (const char* name : longLeaves)
        EXPECT_TRUE(leaf(name).child(0).activeSelf()) << name;
    game().SmallPealingCompleted();
    EXPECT_EQ(engine.trace().count("log", "Small Pealing Completed"), 1u);
}

TEST_F(PopcornScene, TheSixthLongLeafStartsTheTurningCobAndThePickerASecondLater) {
    load();
    peelSmallLeaves();
    peel({"Long1", "Long2", "Long3", "Long4", "Long5"});
    EXPECT_FALSE(engine.trace().has("log", "Long Pealing Completed"));
    slide("Long6", 1);
    ASSERT_TRUE(runUntil([&] { return engine.trace().has("log", "Long Pealing Completed"); }, 0.2));
    // The wait of 1 s ends 60 frames after the sixth leaf reported.
    long reported = engine.trace().find("log", "Long Pealing Completed").front()->frame;
    while (engine.clock().frame < reported + 59)
        engine.step();
    EXPECT_FALSE(picker().enabled());
    EXPECT_TRUE(at("Corn").need<games::RotateCorn>().enabled());
    engine.step();
    EXPECT_TRUE(picker().enabled());
    EXPECT_FALSE(at("Corn").need<games::RotateCorn>().enabled());
    ASSERT_TRUE(platform::isTweening("CornRotation"));

    // 20 degrees every 2 s, each loop adding to the last.
    platform::SceneObject& corn = at("Corn");
    platform::Quat start = corn.transform().localRotation();
    engine.runFor(4);
    EXPECT_NEAR(platform::angleBetween(start, corn.transform().localRotation()), 40, 0.5);

    game().LongPealingCompleted();
    EXPECT_EQ(engine.trace().count("log", "Long Pealing Completed"), 1u);
}

TEST_F(PopcornScene, ADragOnTheCobTurnsItAndOneBelowItDoesNot) {
    load();
    platform::SceneObject& corn = at("Corn");
    Vec2 onCob = screenPoint(corn.transform().position());
    engine.input().press(onCob);
    engine.step();
    engine.input().moveTo(onCob + Vec2{10, 0});
    engine.step();
    engine.input().moveTo(onCob + Vec2{20, 0});
    engine.step();
    engine.input().release();
    engine.step();
    // 0.5 degrees a pixel; a drag to the right turns the cob about the world y axis the other way.
    Vec3 forward = corn.transform().forward();
    EXPECT_NEAR(forward.x, std::sin(-10 * platform::kDegToRad), 1e-4);
    EXPECT_NEAR(forward.y, 0, 1e-4);

    // A slider's drag at the bottom of the screen misses the cob's layer.
    platform::Quat before = corn.transform().rotation();
    slide("Small1", 0.3f);
    EXPECT_EQ(corn.transform().rotation(), before);
}

} // namespace

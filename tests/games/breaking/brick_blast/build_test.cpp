// Building: one brick a held frame flies home in the chosen colour; lifting
// the finger pauses; the held frame after the last brick brings the cannon.
#include "brick_blast_fixture.h"
#include "platform/audio/audio_source.h"

namespace {

using platform::RigidBody;
using platform::SceneObject;
using platform::Vec3;
using testing_support::BrickScene;
using testing_support::near;

// press() keeps the finger down until release(), so the first step and the four after it are five
// held frames and place five bricks. A brick has already left the pile by the end of the frame
// that places it, so even brick 4, placed on the fifth frame, is checked as being on its way.
TEST_F(BrickScene, EachHeldFramePlacesTheNextBrickWhichFliesHomeIn0_3s) {
    load();
    // The start pile of model index 1, the one shown when no level is stored. It is a local
    // position, like the homes the bricks fly to.
    const Vec3 pile{-43, -7.6f, -17};
    press();
    engine.step();
    EXPECT_EQ(game().placedBricks(), 1) << "the press frame places one";
    engine.run(4);
    EXPECT_EQ(game().placedBricks(), 5);
    EXPECT_EQ(engine.trace().count("haptic", "preset soft"), 5u);
    EXPECT_EQ(engine.trace().count("sound", "Game oneshot BrickBuilder.Hit"), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(near(brick(i).transform().localPosition(), pile)) << i << " is on its way";
        EXPECT_EQ(materialOf(brick(i)), "BrickBuilder.Green") << "colour 3 at start";
    }
    EXPECT_TRUE(near(brick(5).transform().localPosition(), pile)) << "the next one waits";
    EXPECT_EQ(materialOf(brick(5)), "BrickBuilder.Raw");
    release();
    engine.step();
    // The last of the five bricks set out on the final held frame, so the wait after the release
    // has to cover a whole flight for it too.
    engine.runFor(0.3);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(near(brick(i).transform().localPosition(), game().homes()[i])) << i;
    EXPECT_EQ(errors(), "");
}

TEST_F(BrickScene, LiftingTheFingerPausesAndTheNextPressResumes) {
    load();
    // hold(n) makes n + 1 held frames, because the press frame counts as well: hold(3) places
    // bricks 0 to 3, and the later hold(1) places bricks 4 and 5.
    hold(3);
    EXPECT_EQ(game().placedBricks(), 4);
    engine.run(30);
    EXPECT_EQ(game().placedBricks(), 4) << "nothing while the finger is up";
    hold(1);
    EXPECT_EQ(game().placedBricks(), 6) << "resumes at the next brick";
}

TEST_F(BrickScene, AColourChangePaintsOnlyTheBricksPlacedAfterIt) {
    load();
    hold(2);
    click("GameCanvas/ColorBar/Red");
    int beforeRed = game().placedBricks();
    EXPECT_EQ(game().selectedColour(), 0);
    // Three more held frames place bricks 4, 5 and 6 in red, which leaves brick 7 as the next one,
    // still in its raw material.
    hold(2);
    for (int i = 0; i < game().placedBricks(); ++i)
        EXPECT_EQ(materialOf(brick(i)), i < beforeRed ? "BrickBuilder.Green" : "BrickBuilder.Red") << i;
    EXPECT_EQ(beforeRed, 4) << "the button's own press placed a brick in the old colour";
    EXPECT_EQ(materialOf(brick(game().placedBricks())), "BrickBuilder.Raw");
}

TEST_F(BrickScene, TheCannonComesOnTheHeldFrameAfterTheLastBrick) {
    load();
    int n = brickCount();
    // This gives n - 1 held frames and leaves one brick over. The single-frame press that follows
    // places it and lifts the finger before the frame that would bring the cannon.
    hold(n - 2);
    EXPECT_EQ(game().placedBricks(), n - 1);
    hold(0);
    EXPECT_EQ(game().placedBricks(), n);
    EXPECT_FALSE(canon().activeSelf()) << "not on the frame of the last brick";
    engine.run(20);
    EXPECT_FALSE(canon().activeSelf()) << "nor while the finger is up";
    Vec3 cameraBefore = camera().transform().localPosition();
    hold(0);
    EXPECT_TRUE(canon().activeSelf());
    EXPECT_FALSE(at("GameCanvas/ColorBar").activeSelf());
    for (int i = 0; i < n; ++i) {
        auto* body = brick(i).get<RigidBody>();
        ASSERT_NE(body, nullptr) << i;
        EXPECT_TRUE(body->isKinematic) << i;
    }
    // One soft pulse a brick: the held frame that brought the cannon is number n + 1 and adds
    // none.
    EXPECT_EQ(engine.trace().count("haptic", "preset soft"), static_cast<std::size_t>(n));
    EXPECT_FALSE(near(camera().transform().localPosition(), cameraBefore));
    engine.runFor(2);
    EXPECT_TRUE(near(camera().transform().localPosition(), {1.87f, 9.65f, -27.5f}));
    EXPECT_TRUE(balls().empty()) << "the press that brought the cannon fired nothing";
    // The model stands still in its place.
    engine.runFor(1);
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(near(brick(i).transform().localPosition(), game().homes()[i])) << i;
    EXPECT_EQ(errors(), "");
}

TEST_F(BrickScene, BricksThatCarryABodyKeepItAndThoseWithoutGetAKinematicOne) {
    load({{"BrickBuilderLevel", 6}}); // the house: its roof bricks come with bodies
    // The bodies are noted before the build, and the scene is not loaded again, so the same
    // pointers can be looked up afterwards. Comparing addresses tells a kept body from one that
    // was removed and added anew.
    std::vector<RigidBody*> own;
    for (int i = 0; i < brickCount(); ++i)
        if (auto* body = brick(i).get<RigidBody>()) own.push_back(body);
    // The model must hold bricks of both kinds, or the checks below would cover only one of the
    // two paths.
    ASSERT_FALSE(own.empty());
    ASSERT_LT(static_cast<int>(own.size()), brickCount());
    build();
    int bodies = 0;
    for (int i = 0; i < brickCount(); ++i) {
        auto all = brick(i).getAll<RigidBody>();
        ASSERT_EQ(all.size(), 1u) << i;
        EXPECT_TRUE(all[0]->isKinematic);
        bodies += std::find(own.begin(), own.end(), all[0]) != own.end() ? 1 : 0;
    }
    EXPECT_EQ(bodies, static_cast<int>(own.size()));
}

} // namespace

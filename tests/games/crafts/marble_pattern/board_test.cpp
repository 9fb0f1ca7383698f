// The slot boards and the layout switcher: a ball's landing (kinematic, its
// landing scale at once, the slide to its slot, the drop sound), the last
// ball's completion and reload, and the layout key.
#include "games/crafts/marble_pattern/slot_board.h"
#include "marble_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/sphere_collider.h"

namespace {

using platform::RigidBody;
using platform::Vec3;
using testing_support::MarbleScene;

// Puts single balls in front of a layout's slot board and follows what their landing sets off. The
// frame in which a ball turns kinematic is the zero from which the later delays are measured, by
// the clock or by the frames kept in the trace. Ball nine's landing leads to the completion sound,
// then to a new layout key in the store and a reload, after which the layout switcher shows the
// layout for that key.
class MarbleBoards : public MarbleScene {
  protected:
    // Switches the ball on just in front of the slot board's edge, rolling at
    // it, and runs until it touches the board; the frame of the touch.
    long rollIntoBoard(int number) {
        platform::SceneObject& b = ball(number);
        b.setActive(true);
        platform::SceneObject& board = slotBoard();
        Vec3 edge = board.transform().position();
        // Half the board's depth reaches its edge; 0.6 more leaves a ball of radius 0.5 a gap of
        // 0.1, so it touches within a few frames.
        edge.z += board.need<platform::BoxCollider>().size.z / 2 + 0.6f;
        // Takes the rolling height from ball 1, since the board's own centre may lie at another
        // height.
        edge.y = ball(1).transform().position().y;
        b.transform().setPosition(edge);
        b.need<RigidBody>().setVelocity({0, 0, -3});
        // Gives -1 if the ball has not landed within 2 s, so callers must assert a positive frame
        // before subtracting it.
        if (!runUntil([&] { return landed(number); }, 2)) return -1;
        return engine.clock().frame;
    }
    bool landed(int number) { return ball(number).need<RigidBody>().isKinematic; }
};

// One layout's expectations: its key, the type name its board reports, the world position where
// ball 3 comes to rest, and the uniform scale a ball takes on landing.
struct Board {
    int key;
    const char* type;
    Vec3 slotOfThree;
    float landingScale;
};

TEST_F(MarbleBoards, ABallShrinksAtOnceSlidesToItsSlotInAFifthOfASecondAndItsDropSoundFollows) {
    for (Board b : {Board{0, "CollisionBall", {0.442f, 0.449f, -11.109f}, 0.5f},
                    Board{2, "CollisionBall3", {-0.156f, 0.3f, -10.18f}, 0.5f},
                    Board{3, "Collision_4", {0.07f, 0.47f, -17.29f}, 0.5f},
                    Board{4, "Collision_5", {0.747f, 0.881f, -16.48f}, 0.5f},
                    Board{6, "Collsion_7", {-0.36f, -1.55f, -157.53f}, 0.7252f}}) {
        SCOPED_TRACE(b.type);
        // The trace outlives a load, and firstFrame takes the earliest match, so a drop sound from
        // the previous layout would spoil the timing.
        engine.trace().clear();
        load(b.key);
        ASSERT_NE(slotBoard().get<games::SlotBoard>(), nullptr);
        EXPECT_EQ(slotBoard().get<games::SlotBoard>()->typeName(), b.type);
        long touched = rollIntoBoard(3);
        ASSERT_GT(touched, 0) << "ball 3 never landed";
        platform::SceneObject& three = ball(3);
        EXPECT_EQ(three.transform().localScale(), (Vec3{b.landingScale, b.landingScale, b.landingScale}));
        auto& drop = at("DropBallSound").need<platform::AudioSource>();
        EXPECT_GE(drop.pitch, 1);
        EXPECT_LE(drop.pitch, 2);
        EXPECT_FALSE(engine.trace().has("sound", "DropBallSound play"));

        // Six frames, half of the slide; the next 0.1 s completes its 12 frames.
        engine.runFor(0.1);
        EXPECT_GT((three.transform().position() - b.slotOfThree).length(), 0.01f) << "still sliding";
        engine.runFor(0.1);
        EXPECT_LT((three.transform().position() - b.slotOfThree).length(), 1e-4f);
        EXPECT_TRUE(three.need<RigidBody>().isKinematic);
        EXPECT_EQ(firstFrame("sound", "DropBallSound play") - touched, 12) << "0.2 s after the touch";
        EXPECT_TRUE(at("DragBallsSound").activeSelf()) << "only ball 9 stops the rolling sound";

        // Brings the time since the touch to 1.2 s, when ball nine's landing would sound the
        // completion; ball 3 must not.
        engine.runFor(1);
        EXPECT_LT((three.transform().position() - b.slotOfThree).length(), 1e-4f) << "it stays in its slot";
        EXPECT_FALSE(engine.trace().has("sound", "CompletedSound"));
        EXPECT_TRUE(errors().empty()) << errors();
    }
}

TEST_F(MarbleBoards, BallNineLandingFirstStillCompletesTheLayoutAndMovesTheKeyOn) {
    load();
    EXPECT_EQ(root(), "Layout1");
    // The gates are never opened here, so the rolling sound is started by hand to give the landing
    // something to stop.
    at("DragBallsSound").need<platform::AudioSource>().play();
    long touched = rollIntoBoard(9);
    ASSERT_GT(touched, 0);
    EXPECT_FALSE(at("DragBallsSound").activeSelf());
    EXPECT_FALSE(at("DragBallsSound").need<platform::AudioSource>().isPlaying());
    EXPECT_EQ(ball(9).transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));

    auto& stars = at("finalstars").need<platform::ParticleSystem>();
    ASSERT_TRUE(runUntil([&] { return engine.trace().has("sound", "CompletedSound play"); }, 2));
    // At 60 frames a second 1.2 s is 72 frames, with one frame of slack.
    EXPECT_NEAR(engine.clock().frame - touched, 72, 1) << "1.2 s after the touch";
    EXPECT_TRUE(stars.isPlaying());
    EXPECT_FALSE(engine.trace().has("store", "ScenePlayerMarble"));

    // Counts two scene lines in the trace, the first from load() itself, so the trace must not be
    // cleared before this. About 2 s of the 3.2 s remain, within the 2.5 s limit.
    ASSERT_TRUE(runUntilReloaded(2.5));
    EXPECT_NEAR(firstFrame("store", "ScenePlayerMarble 1") - touched, 192, 1) << "3.2 s after the touch";
    EXPECT_EQ(storeInt(kKey), 1);
    // Gives the reloaded scene two frames to switch its layout on before root() looks.
    engine.run(2);
    EXPECT_EQ(root(), "Layout2");
    EXPECT_TRUE(errors().empty()) << errors();
}

TEST_F(MarbleBoards, TheLastLayoutCompletedStartsTheCycleAgain) {
    // Key 6 is the seventh and last layout, so completing it must store 0, not 7.
    load(6);
    ASSERT_GT(rollIntoBoard(9), 0);
    ASSERT_TRUE(runUntilReloaded(4));
    EXPECT_EQ(storeInt(kKey), 0);
    engine.run(2);
    EXPECT_EQ(root(), "Layout1");
}

struct Stored {
    // No value means a fresh store without the key, which differs from a stored 0 though both show
    // the first layout.
    std::optional<int> value;
    const char* shown;
};

TEST_F(MarbleBoards, TheKeyShowsItsLayoutAndAValueOutsideTheSevenShowsTheFirst) {
    // The last row is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int literal.
    for (Stored s : {Stored{std::nullopt, "Layout1"}, Stored{0, "Layout1"}, Stored{3, "Layout4"},
                     Stored{6, "Layout7"}, Stored{7, "Layout1"}, Stored{9, "Layout1"}, Stored{-1, "Layout1"},
                     Stored{-2147483647 - 1, "Layout1"}}) {
        SCOPED_TRACE(s.value ? std::to_string(*s.value) : "missing");
        load(s.value);
        EXPECT_EQ(root(), s.shown);
        // Skips the six letters of "Layout": "Layout4" gives 4 - 1 = 3. For a stored 9 the counter
        // must therefore be 0, the layout shown, not the value stored.
        EXPECT_EQ(at("SceneManager").need<games::SceneMarble>().counterScene, std::stoi(s.shown + 6) - 1);
        EXPECT_TRUE(errors().empty()) << errors();
    }
}

TEST_F(MarbleBoards, OnlyBallsNamedOneToNineLand) {
    load();
    // Named just past the range, and otherwise able to collide and roll like a real ball, so only
    // the name can keep it from landing.
    platform::SceneObject& stranger = engine.createObject("10");
    stranger.transform().setPosition(slotBoard().transform().position() + Vec3{0, 0, 2});
    stranger.add<platform::SphereCollider>();
    stranger.add<RigidBody>().setVelocity({0, 0, -3});
    engine.runFor(1);
    float edge = slotBoard().transform().position().z + slotBoard().need<platform::BoxCollider>().size.z / 2;
    // The centre stops one radius, 0.5, from the edge: the board still blocks the ball as a solid,
    // but does not take it in.
    EXPECT_NEAR(stranger.transform().position().z, edge + 0.5f, 0.05f) << "it rests against the board";
    EXPECT_FALSE(stranger.need<RigidBody>().isKinematic);
    EXPECT_EQ(stranger.transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(engine.trace().has("sound", "DropBallSound"));
}

} // namespace

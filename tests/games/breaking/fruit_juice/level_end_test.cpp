// How a play ends: the win after the last catch, the loss when the moves
// run out, which of them a last move gives, and the reward's extra moves.
#include "fruit_juice_fixture.h"
#include "platform/physics/particle_system.h"

namespace {

using namespace testing_support;

// The tests bring a play to its end through cuts, taps and catches, then count the screen events:
// ShowMyScreen for a win, ShowLostScreen for a loss. Two tests compete, pieces caught and moves
// left, and the one met first decides. The win's screen comes from a delayed routine, so the tests
// run on past that delay before they trust a count.
class FruitJuiceEnd : public FruitJuiceScene {};

TEST_F(FruitJuiceEnd, TheLastPieceCaughtAfterACutWinsWithTheParticlesFirst) {
    load();
    cutThroughTheMiddle();
    ASSERT_TRUE(allCaught());
    engine.step();
    EXPECT_TRUE(game().won());
    // Both delays are measured from the frame that set won(): the confetti starts after 0.5 s and
    // the screen follows 2 s later, at 2.5 s.
    double caught = engine.clock().time;
    ASSERT_TRUE(
        runUntil([&] { return at("Effects/Confetti").need<platform::ParticleSystem>().isPlaying(); }, 1));
    EXPECT_NEAR(engine.clock().time - caught, 0.5, 0.04);
    EXPECT_EQ(events("ShowMyScreen"), 0);
    ASSERT_TRUE(runUntil([&] { return events("ShowMyScreen") == 1; }, 3));
    EXPECT_NEAR(engine.clock().time - caught, 2.5, 0.04);
    EXPECT_FALSE(at("GameCanvas/MoveText").activeSelf());
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
    EXPECT_EQ(events("ShowLostScreen"), 0);
}

TEST_F(FruitJuiceEnd, TheLastMoveNeverWins) {
    load();
    // The cut itself spends the only move, so the loss is due before any piece has been caught.
    game().Moves = 1;
    cutThroughTheMiddle();
    EXPECT_EQ(game().Moves, 0);
    engine.step();
    EXPECT_EQ(events("ShowLostScreen"), 1) << "at once";
    EXPECT_FALSE(at("GameCanvas/MoveText").activeSelf());
    ASSERT_TRUE(allCaught());
    // Three seconds outlast the win routine's 2.5 s, so a late win screen would be counted.
    engine.runFor(3);
    EXPECT_EQ(events("ShowLostScreen"), 2) << "the win test fires, and its routine sees no moves";
    EXPECT_EQ(events("ShowMyScreen"), 0);
}

TEST_F(FruitJuiceEnd, TwentyMovesWithoutACutLose) {
    load();
    for (int i = 0; i < 19; ++i)
        tap();
    EXPECT_EQ(events("ShowLostScreen"), 0);
    tap();
    EXPECT_EQ(game().Moves, 0);
    engine.step(); // the controller sees it in the next frame
    EXPECT_EQ(events("ShowLostScreen"), 1);
    // A tap after the loss neither takes Moves below 0 nor raises the loss a second time.
    tap();
    EXPECT_EQ(game().Moves, 0);
    EXPECT_EQ(events("ShowLostScreen"), 1);
}

TEST_F(FruitJuiceEnd, AWonLevelStaysWon) {
    load();
    cutThroughTheMiddle();
    ASSERT_TRUE(allCaught());
    // This step lets the win register while moves remain. Without it the taps below could use up
    // the moves first, and the play would be lost.
    engine.step();
    ASSERT_TRUE(game().won());
    // Ends only because a tap still costs a move after the win.
    while (game().Moves > 0)
        tap();
    engine.runFor(3);
    EXPECT_EQ(events("ShowLostScreen"), 0);
    EXPECT_EQ(events("ShowMyScreen"), 1) << "its routine saw moves left when it began";
}

TEST_F(FruitJuiceEnd, AWatchedRewardGivesSixMovesAndTheOutOfMovesTestAgain) {
    load();
    // The reward object is switched on by hand, so that its being off after the reward proves the
    // call did it.
    at("GameCanvas/Reward").setActive(true);
    game().Moves = 0;
    engine.step();
    ASSERT_EQ(events("ShowLostScreen"), 1);
    game().RewardButtonFun(false);
    EXPECT_EQ(game().Moves, 0);
    EXPECT_TRUE(at("GameCanvas/Reward").activeSelf());

    // Besides the moves, the reward clears the ended state; without that, the six taps that bring
    // Moves from 6 back to 0 could not raise a second loss.
    game().RewardButtonFun(true);
    EXPECT_EQ(game().Moves, 6);
    EXPECT_FALSE(at("GameCanvas/Reward").activeSelf());
    EXPECT_TRUE(at("GameCanvas/MoveText").activeSelf());
    EXPECT_FALSE(game().ended());
    for (int i = 0; i < 6; ++i)
        tap();
    engine.step();
    EXPECT_EQ(events("ShowLostScreen"), 2);
}

} // namespace

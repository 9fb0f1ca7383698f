// The first tap of a stage: in stage 1 the hand must reach its spot before
// the pull can start, so a second tap within the 0.2 s move only moves it
// again; in stages 2 to 6 the first tap readies the pull at once.
#include "paint_mixing_fixture.h"

namespace {

using platform::Vec3;
using testing_support::PaintMixingScene;

struct FirstTapCase {
    int stage;
    Vec3 spot;
    bool secondTapPulls;
};

TEST_F(PaintMixingScene, ASecondTapDuringTheMoveToTheSpotPullsFromStageTwoOn) {
    const FirstTapCase cases[] = {
        {1, {-0.8f, 2.2f, -0.8f}, false}, {2, {-0.68f, 2.82f, -0.99f}, true}, {3, {-0.6f, 2.1f, -1.3f}, true},
        {4, {-0.8f, 2.5f, -1.2f}, true},  {5, {-0.9f, 3.5f, -0.8f}, true},    {6, {-1.2f, 2.2f, -1.3f}, true},
    };
    for (const FirstTapCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        load();
        reachStage(c.stage);
        ASSERT_EQ(stage(), c.stage);
        int pulls = count("sound", "Pull play");
        tapHand();
        EXPECT_EQ(game().firstTapNext(), !c.secondTapPulls);
        engine.run(4); // 0.1 s after the first tap, the hand is on its way
        tapHand();
        EXPECT_EQ(count("sound", "Pull play"), pulls + (c.secondTapPulls ? 1 : 0));
        EXPECT_EQ(handTappable(), !c.secondTapPulls);
        if (!c.secondTapPulls) {
            engine.runFor(0.3);
            EXPECT_LT(distance(hand().transform().position(), c.spot), 1e-4f)
                << "moved again, to the same spot";
            EXPECT_FALSE(game().firstTapNext());
        }
        EXPECT_EQ(errors(), "");
    }
}

} // namespace

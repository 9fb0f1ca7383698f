// The easing family: ends fixed at 0 and 1, known middles, and names.
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

using namespace platform;

// Checks the easing functions at fixed points: exact ends, input clamped to 0 to 1, and names that
// turn back into the same ease.
TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndKeepsItsName) {
    // Relies on the enum running without gaps from 0 to InOutBounce; an ease added after that one
    // would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(easeName(e)));
        EXPECT_EQ(applyEase(e, 0), 0);
        EXPECT_EQ(applyEase(e, 1), 1);
        EXPECT_EQ(applyEase(e, -0.5f), 0);
        EXPECT_EQ(applyEase(e, 1.5f), 1);
        Ease back{};
        ASSERT_TRUE(easeFromName(easeName(e), back));
        EXPECT_EQ(back, e);
    }
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

// Worked values: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, InOutCubic at 0.75 is 1 - 4 * 0.25^3 =
// 0.9375. InBack dips below zero first, so eased values may leave 0 to 1.
TEST(EaseTest, KnownMiddles) {
    struct Case {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 1 / 2.75f, 1},    {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
    };
    for (auto c : cases)
        EXPECT_NEAR(applyEase(c.ease, c.t), c.value, 1e-5f) << easeName(c.ease) << " " << c.t;
}

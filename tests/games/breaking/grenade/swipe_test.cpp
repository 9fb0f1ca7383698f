// Swipes across the pin: a right swipe over 20 px and more across than up
// pulls it; left, up and down ones only log; a short one, or one off the pin,
// does nothing; with detectSwipeOnlyAfterRelease only the lift ends a swipe.
#include "games/breaking/grenade/swipe_detector.h"
#include "grenade_fixture.h"

namespace testing_support {
namespace {

// The middle of the pin's collider, in world units from the pin.
constexpr Vec3 kPinMiddle{0.1f, 0, 0};

struct SwipeCase {
    const char* name;
    Vec2 by;         // pixels, centred on the pin
    const char* log; // null: no swipe
    bool pulls;
};

class GrenadeSwipeTest : public GrenadeScene, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(GrenadeSwipeTest, OnlyARightSwipeAcrossThePinPullsIt) {
    const SwipeCase& c = GetParam();
    load();
    swipe(onPin(kPinMiddle) - c.by * 0.5f, c.by);
    for (const char* line : {"Swipe Right", "Swipe Left", "Swipe UP", "Swipe Down"})
        EXPECT_EQ(logs(line), c.log && std::string(c.log) == line ? 1u : 0u) << line;
    EXPECT_EQ(game().pullStarted(), c.pulls);
    EXPECT_EQ(pinSounds(), c.pulls ? 1u : 0u);
    EXPECT_EQ(pinColliderOn(), !c.pulls);
}

INSTANTIATE_TEST_SUITE_P(Swipes, GrenadeSwipeTest,
                         ::testing::Values(SwipeCase{"Right", {40, 0}, "Swipe Right", true},
                                           SwipeCase{"Left", {-40, 0}, "Swipe Left", false},
                                           SwipeCase{"Up", {0, 40}, "Swipe UP", false},
                                           SwipeCase{"Down", {0, -40}, "Swipe Down", false},
                                           SwipeCase{"MoreUpThanRight", {30, 40}, "Swipe UP", false},
                                           SwipeCase{"RightByTwentyPixels", {20, 0}, nullptr, false},
                                           SwipeCase{"AsFarUpAsRight", {40, 40}, nullptr, false}),
                         [](const ::testing::TestParamInfo<SwipeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GrenadeScene, ASwipeWhoseRayMissesThePinDoesNothing) {
    load();
    swipe(onPin({0, 0.8f, 0}), {80, 0});
    EXPECT_EQ(engine.trace().count("log", "Swipe"), 0u);
    EXPECT_FALSE(game().pullStarted());
}

// The pin follows the finger (PinDrag), so the ray stays on it.
TEST_F(GrenadeScene, ALongDragAlongThePinMakesASwipeAFrame) {
    load();
    Vec2 from = onPin();
    engine.input().press(from);
    engine.step();
    for (int i = 1; i <= 3; ++i) {
        engine.input().moveTo(from - Vec2{25.0f * static_cast<float>(i), 0});
        engine.step();
    }
    EXPECT_EQ(logs("Swipe Left"), 3u);
}

TEST_F(GrenadeScene, AfterReleaseOnlyTheLiftEndsASwipe) {
    load();
    at("GrenadeSceneHandler").need<games::SwipeDetector>().detectSwipeOnlyAfterRelease = true;
    Vec2 from = onPin({-0.1f, 0, 0});
    engine.input().press(from);
    engine.step();
    engine.input().moveTo(from + Vec2{60, 0});
    engine.step();
    engine.step();
    EXPECT_EQ(logs("Swipe Right"), 0u);
    EXPECT_FALSE(game().pullStarted());
    engine.input().release();
    engine.step();
    EXPECT_EQ(logs("Swipe Right"), 1u);
    EXPECT_TRUE(game().pullStarted());
}

} // namespace
} // namespace testing_support

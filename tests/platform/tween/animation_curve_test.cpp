// Animation curves: Hermite segments between keys, held values outside them,
// and the scene form.
#include <gtest/gtest.h>

#include "platform/tween/animation_curve.h"
#include "scene_json.h"

using namespace platform;

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsOutsideTheKeys) {
    // A shake curve: up from 0 to 1 with a steep start, then flat down to 0.
    AnimationCurve curve({{1, 0, 0, 0}, {0, 0, 0, 3}, {0.5f, 1, 0, 0}});
    struct Case {
        float time, value;
    } cases[] = {
        {-1, 0},   {0, 0},        {0.25f, 0.6875f}, // 0.5 * 1 + 0.125 * 0.5 * 3
        {0.5f, 1}, {0.75f, 0.5f},                   // flat tangents: the smooth step's middle
        {1, 0},    {2, 0},
    };
    for (auto c : cases)
        EXPECT_NEAR(curve.evaluate(c.time), c.value, 1e-5f) << c.time;
    EXPECT_EQ(AnimationCurve().evaluate(0.3f), 0);
    EXPECT_EQ(AnimationCurve({{0.2f, 4}}).evaluate(0.9f), 4);
}

TEST(AnimationCurveTest, ReadsKeysFromTheSceneAndNamesBadOnes) {
    testing_support::SceneJson json;
    auto curve = json.read<AnimationCurve>(Json::parse("[[1, 0, -1, 0], [0, 1, 0, -1]]"));
    EXPECT_TRUE(json.errors.empty());
    ASSERT_EQ(curve.keys().size(), 2u);
    EXPECT_EQ(curve.keys()[0].outTangent, -1);      // sorted by time
    EXPECT_NEAR(curve.evaluate(0.5f), 0.5f, 1e-5f); // -1 tangents at both ends: a straight line
    json.read<AnimationCurve>(Json::parse("[[1, 0, 2]]"));
    json.read<AnimationCurve>(Json::parse("{\"keys\": []}"));
    EXPECT_EQ(json.errors.size(), 2u);
}

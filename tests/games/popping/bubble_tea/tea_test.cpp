// The tea: a press pours the stream, a release stops it; each step in which
// the stream hits the glass floor raises the tea by one GrowTea, and the tea
// at 3.6 opens the cream.
#include "bubble_tea_fixture.h"
#include "platform/transform.h"

namespace {

using platform::SceneObject;
using testing_support::BubbleTeaScene;

TEST_F(BubbleTeaScene, PressPoursTheTeaAndEachFloorHitRaisesIt) {
    load();
    BubbleTea::isJuiceFillup = true;
    float startY = teaLayer().transform().position().y;
    engine.trace().clear();
    press();
    EXPECT_TRUE(teaStream().isPlaying());
    EXPECT_FALSE(hint().activeSelf());
    EXPECT_TRUE(waterSounds());
    press(119);
    int hits = logLines("Grass Ground");
    EXPECT_GT(hits, 40) << "the stream reaches the floor within the second";
    EXPECT_LE(hits, 100) << "once a physics step at most";
    EXPECT_GT(logLines("Grass "), 0) << "the stream crosses the trigger across the mouth";
    EXPECT_NEAR(tea().targetY(), startY + 0.01f * static_cast<float>(hits), 1e-3f);
    EXPECT_EQ(static_cast<int>(engine.trace().count("haptic", "preset soft")), hits);
    release();
    EXPECT_FALSE(teaStream().isPlaying());
    EXPECT_TRUE(hint().activeSelf());
    EXPECT_FALSE(waterSounds());
    EXPECT_TRUE(engine.trace().has("sound", "Water pause"));
    engine.runFor(1.5); // the falling tea lands, then nothing more
    EXPECT_NEAR(teaLayer().transform().position().y, tea().targetY(), 1e-4f);
    EXPECT_EQ(errors(), "");
}

// GrowTea by where the surface stands and how far the layer has widened.
struct GrowCase {
    const char* name;
    float y;      // the surface's world y at the start
    float zScale; // its z scale at the start
    bool rises;
    bool widens;
};

class BubbleTeaGrowth : public BubbleTeaScene, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(BubbleTeaGrowth, OneStep) {
    const GrowCase c = GetParam();
    load([&] {
        platform::Vec3 at = teaLayer().transform().position();
        teaLayer().transform().setPosition({at.x, c.y, at.z});
        platform::Vec3 s = teaLayer().transform().localScale();
        teaLayer().transform().setLocalScale({s.x, s.y, c.zScale});
    });
    BubbleTea::isJuiceFillup = true;
    teaStream().play();
    engine.trace().clear();
    tea().GrowTea();
    engine.runFor(0.2);
    EXPECT_NEAR(teaLayer().transform().position().y, c.rises ? c.y + 0.01f : c.y, 1e-4f);
    EXPECT_NEAR(teaLayer().transform().localScale().z, c.widens ? c.zScale + 0.01f : c.zScale, 1e-4f);
    EXPECT_EQ(engine.trace().has("haptic", "preset soft"), c.rises);
    bool full = !c.rises;
    EXPECT_EQ(flags(), full ? "Drop scale juice Cream" : "Drop scale Juice cream");
    EXPECT_EQ(at("glass/CreamLayer").activeSelf(), full);
    EXPECT_EQ(at("creamBag").activeSelf(), full);
    EXPECT_EQ(teaStream().isPlaying(), !full);
    EXPECT_EQ(errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Surface, BubbleTeaGrowth,
                         ::testing::Values(GrowCase{"Low", 2.0f, 1.0f, true, false},
                                           GrowCase{"HighAndNarrow", 2.8f, 1.5f, true, true},
                                           GrowCase{"HighAndWidest", 2.8f, 2.35f, true, false},
                                           GrowCase{"AtTheTopOfTheWidening", 3.5f, 2.3f, true, true},
                                           GrowCase{"Full", 3.6f, 2.0f, false, false}),
                         [](const ::testing::TestParamInfo<GrowCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

// The level's set-up: which points show, the label, the scene's points and
// the next-level operation.
#include <set>

#include "massage_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/particle_system.h"

namespace testing_support {
namespace {

class MassageSetup : public MassageScene {};

// The first pointVal + 1 entries of the shuffled list show; the rest stay
// hidden in the list.
TEST_F(MassageSetup, ShowsTwoToAllPointsAndAllOnlyWhenTheDrawIsSeven) {
    std::set<int> counts;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        load({}, seed);
        int n = static_cast<int>(shown().size());
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(n, games::massageScript::pointVal + 1);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, kPoints);
        EXPECT_EQ(n == kPoints, games::massageScript::pointVal == 7);
        EXPECT_EQ(script().mylist.count(), kPoints - n);
        for (auto& left : script().mylist)
            EXPECT_FALSE(left->activeSelf()) << left->name << " is left in the list but shown";
        counts.insert(n);
    }
    EXPECT_TRUE(counts.contains(2) && counts.contains(kPoints)) << "the seeds reach both ends";
    EXPECT_GE(counts.size(), 5u);
    EXPECT_EQ(errors(), "");
}

TEST_F(MassageSetup, LabelShowsTheLevelOrOneWhileItIsZero) {
    const std::pair<int, const char*> cases[] = {{0, "Level : 1"}, {1, "Level : 1"}, {2, "Level : 2"}};
    for (auto [key, text] : cases) {
        load({{"MassageLevel", key}});
        EXPECT_EQ(label(), text) << "key " << key;
    }
}

TEST_F(MassageSetup, NextRaisesTheLevelAndPlaysTheSceneAgain) {
    load({{"MassageLevel", 1}});
    int index = engine.activeScene().buildIndex();
    script().next();
    engine.run(2); // the load at the frame's end, the new scene's start in the next

    EXPECT_EQ(engine.store().getInt("MassageLevel"), 2);
    EXPECT_EQ(engine.activeScene().name(), "Massage");
    EXPECT_EQ(engine.activeScene().buildIndex(), index);
    EXPECT_EQ(label(), "Level : 2");
}

// Every point of the scene drives a blend shape of the body and is built to
// be massaged; the indicator starts at the bottom, in its local position.
TEST_F(MassageSetup, EveryPointNamesABlendShapeOfItsBody) {
    load();
    EXPECT_EQ(script().mylist.count() + static_cast<int>(shown().size()), kPoints);
    std::set<int> shapes;
    for (int i = 0; i < kPoints; ++i) {
        SceneObject& p = point(i);
        auto number = games::pointNumber(p.name);
        ASSERT_TRUE(number) << p.name;
        EXPECT_LT(*number, skin().blendShapeCount()) << p.name;
        shapes.insert(*number);
        EXPECT_TRUE(p.get<platform::BoxCollider>()) << p.name;
        EXPECT_EQ(marker(i).transform().localScale(), (Vec3{1, 1, 1})) << p.name;
        auto& sparkle = p.child(1).need<platform::ParticleSystem>();
        EXPECT_FALSE(sparkle.playOnEnable) << p.name;
        EXPECT_FALSE(sparkle.isPlaying()) << p.name;
    }
    EXPECT_EQ(shapes.size(), static_cast<std::size_t>(kPoints)) << "one shape a point";
    EXPECT_EQ(ind().transform().localPosition(), (Vec3{-32, kBottomY, 0}));
}

} // namespace
} // namespace testing_support

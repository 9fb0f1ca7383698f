// The match-head path: the head leaves a growing invisible sphere on the
// stick it touches, and each stick the sphere reaches in time burns through
// its own stages and falls.
#include "games/popping/match_figure/match_collsion.h"
#include "match_figure_fixture.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::MatchFigureScene;

struct MatchHead : MatchFigureScene {
    // Lays the figure; the match comes up unlit, so only its head burns.
    void readyMatch(const std::map<std::string, int>& keys = {}) {
        load(keys);
        layFigure();
        engine.trace().clear();
    }
    SceneObject* sphere() {
        SceneObject* found = nullptr;
        engine.visitActive([&](SceneObject& o) {
            if (o.get<games::SphareCollision>()) found = &o;
            return !found;
        });
        return found;
    }
    // When a line of this kind containing `text` was first written; -1 when never.
    double firstTime(const char* kind, const std::string& text) {
        auto lines = engine.trace().find(kind, text);
        return lines.empty() ? -1 : lines[0]->time;
    }
};

TEST_F(MatchHead, TheHeadLeavesAnInvisibleSphereThatGrowsToTwentyFiveAndGoesOff) {
    readyMatch();
    matchOnto(stick(0));
    engine.step();
    engine.step();
    EXPECT_FALSE(at("FireStick/Head").activeSelf()) << "the head touches once";
    SceneObject* grown = sphere();
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->parent(), &stick(0));
    EXPECT_EQ(grown->transform().localPosition(), (Vec3{0, 0, -0.9f}));
    EXPECT_FALSE(grown->need<platform::MeshRenderer>().enabled()) << "it is invisible";
    EXPECT_TRUE(grown->need<platform::RigidBody>().isKinematic);
    EXPECT_TRUE(grown->need<platform::SphereCollider>().isTrigger);
    platform::Handle<SceneObject> handle = grown->handle();
    engine.runFor(1.0);
    EXPECT_GT(grown->transform().localScale().x, 20);
    EXPECT_TRUE(grown->activeSelf());
    engine.runFor(0.85);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(grown->activeSelf());
    EXPECT_EQ(grown->transform().localScale(), (Vec3{25, 25, 25}));
}

TEST_F(MatchHead, ASticksReachedInTimeCharThroughFourMeshesFallWhereTheyStoodAndWin) {
    readyMatch();
    std::vector<Vec3> stood;
    for (int i = 0; i < sticks(); ++i)
        stood.push_back(stick(i).transform().position());
    matchOnto(stick(0));
    double reach = -1;
    std::vector<std::string> meshes;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        engine.step();
        if (reach < 0 && stick(0).child(0).need<platform::ParticleSystem>().isPlaying())
            reach = engine.clock().time;
        const std::string& now = meshOf(stick(0));
        if (meshes.empty() || meshes.back() != now) meshes.push_back(now);
    }
    ASSERT_GE(reach, 0) << "the sphere lights the stick it was left on";
    EXPECT_EQ(meshes, (std::vector<std::string>{"MatchFigure.Stick", "MatchFigure.Char1", "MatchFigure.Char2",
                                                "MatchFigure.Char3", "MatchFigure.Char4"}));
    EXPECT_EQ(materialsOf(stick(0)), (std::vector<std::string>{"MatchFigure.Black", "MatchFigure.Wood"}));
    // Every stick of the figure was reached well within 0.9 s: each burns,
    // falls and raises the win once.
    ASSERT_EQ(wins(), sticks());
    double first = winTimes()[0] - reach;
    EXPECT_GE(first, 4.6 - 0.02);
    EXPECT_LE(first, 4.8 + 0.02);
    for (int i = 0; i < sticks(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(falling(stick(i)));
        EXPECT_TRUE(stick(i).need<platform::RigidBody>().useGravity);
        EXPECT_FALSE(stick(i).need<platform::CapsuleCollider>().isTrigger);
        Vec3 now = stick(i).transform().position();
        EXPECT_NEAR(now.x, stood[i].x, 0.3f) << "it falls where it stood";
        EXPECT_NEAR(now.z, stood[i].z, 0.3f);
        EXPECT_GT(now.y, 0);
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(MatchHead, AStickReachedAfterTheFirstNineTenthsKeepsItsFireAndStays) {
    readyMatch();
    // A stick of the figure's kind, far enough that the sphere reaches it
    // about 1.1 s after it was made.
    SceneObject& far = platform::copy(stick(1));
    far.name = "Far stick";
    Vec3 from = stick(0).transform().position();
    far.transform().setPosition(from + Vec3{0, 0, 17.5f});
    matchOnto(stick(0));
    engine.runFor(1.5);
    auto& fire = far.child(0).need<platform::ParticleSystem>();
    double reached = -1;
    for (auto* l : engine.trace().find("log", "Far stick"))
        reached = l->time;
    ASSERT_GT(reached, 0) << "the sphere reached it";
    EXPECT_TRUE(fire.isPlaying());
    engine.runFor(5);
    EXPECT_TRUE(fire.isPlaying()) << "it keeps burning";
    EXPECT_EQ(meshOf(far), "MatchFigure.Stick") << "but never chars";
    EXPECT_FALSE(falling(far));
    EXPECT_NEAR(far.transform().position().z, from.z + 17.5f, 1e-3f);
    EXPECT_EQ(wins(), sticks()) << "and raises no win of its own";
}

TEST_F(MatchHead, ThingsWithoutAStickFireAreLeftAlone) {
    readyMatch();
    // The table is in the sphere's way from the start: it has no child 0.
    matchOnto(stick(0));
    engine.runFor(2);
    EXPECT_TRUE(engine.trace().has("log", "TableTop"));
    EXPECT_EQ(errors(), "");
}

} // namespace

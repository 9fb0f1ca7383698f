// The two ends of a play: a forbidden slice drops the saw and reloads the
// scene 3 s later with the same kind; the finish reloads it 4 s later with
// the next kind. Both save the score first; afterwards the saw, the spin and
// the chain's scroll stand still, the button does nothing, contacts count
// nothing, and the chain goes on blinking.
#include "chainsaw_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::ChainsawScene;
using testing_support::kCoin;
using testing_support::kKiwi;
using testing_support::kPancake;

enum class End { Forbidden, Finish };

struct EndCase {
    const char* name;
    int kind;
    End end;
    const char* spot; // the forbidden wedges' parent inside the stack ("" the stack), or the finish
    int wedge;        // which of the parent's wedges
    float delay;      // until the reload
    int sliceAfter;
};

class ChainsawEnds : public ChainsawScene {
  protected:
    // Sets the saw at the spot, turns a wedge towards it and holds until the play ends.
    void reach(const EndCase& c) {
        SceneObject& spot = c.end == End::Finish ? at(stack().name + "/Finish") : wedge(c.spot, c.wedge);
        sawAt(stack().transform().inverseTransformPoint(spot.transform().position()).y);
        if (c.end == End::Forbidden) faceBlade(spot);
        press();
        ASSERT_TRUE(runUntil([&] { return game().isGameOver; }, 1)) << c.name;
    }
    // Loads the kind with a score, then forgets the keys' writes.
    void start(int kind, int score = 0) {
        engine.input().release();
        loadKind(kind, score);
        engine.trace().clear();
    }
    SceneObject& wedge(const std::string& parent, int index) {
        SceneObject& holder = parent.empty() ? stack() : at(stack().name + "/" + parent);
        return *childrenNamed(holder, "Not").at(static_cast<std::size_t>(index));
    }
    int reloads() { return count("scene", "Chainsaw"); }
};

TEST_F(ChainsawEnds, EachEndSavesTheScoreAndReloadsAfterItsDelay) {
    const EndCase cases[] = {
        {"forbidden coin", kCoin, End::Forbidden, "", 0, 3, kCoin},
        {"forbidden pancake", kPancake, End::Forbidden, "PancakeStack", 1, 3, kPancake},
        {"kiwi finish", kKiwi, End::Finish, "", 0, 4, kCoin},
        {"coin finish", kCoin, End::Finish, "", 0, 4, kPancake},
        {"pancake finish", kPancake, End::Finish, "", 0, 4, kKiwi},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.kind, 20);
        reach(c);
        int score = knife().runningScore();
        long ended = engine.clock().frame;
        int loads = reloads();
        EXPECT_EQ(count("sound", "Sounds/Wrong play"), c.end == End::Forbidden ? 1 : 0);

        engine.runFor(c.delay - 0.1);
        EXPECT_EQ(reloads(), loads);
        EXPECT_TRUE(texts("store").empty());
        engine.runFor(0.2);
        ASSERT_EQ(reloads(), loads + 1);
        std::vector<std::string> stored{"Score " + std::to_string(score)};
        if (c.end == End::Finish) stored.push_back("Slice " + std::to_string(c.sliceAfter));
        EXPECT_EQ(texts("store"), stored);
        long reloadedAt = engine.trace().find("scene", "Chainsaw").back()->frame;
        EXPECT_NEAR(static_cast<double>(reloadedAt - ended), c.delay * 60, 2);

        // The new play: the kind of the key, the score carried on.
        EXPECT_FALSE(game().isGameOver);
        EXPECT_EQ(game().kind(), c.sliceAfter);
        EXPECT_EQ(knife().runningScore(), score);
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(ChainsawEnds, AfterAnEndEverythingStandsStillButTheChainsBlink) {
    const EndCase cases[] = {
        {"forbidden coin", kCoin, End::Forbidden, "", 1, 3, kCoin},
        {"forbidden pancake", kPancake, End::Forbidden, "PancakeStack", 1, 3, kPancake},
        {"finish", kKiwi, End::Finish, "", 0, 4, kCoin},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.kind);
        reach(c);
        engine.runFor(0.3); // the tilt begun with the press runs out
        int score = knife().runningScore();
        float y = target().transform().position().y;
        float yaw = spin();
        float offset = chainOffset();
        Vec3 tilt = saw().transform().localEulerAngles();

        release();
        press();
        EXPECT_TRUE(game().pressed()) << "the release was ignored";
        std::vector<float> alphas;
        for (int i = 0; i < 6; ++i) {
            engine.step();
            alphas.push_back(chainAlpha());
        }
        for (std::size_t i = 1; i < alphas.size(); ++i)
            EXPECT_NE(alphas[i], alphas[i - 1]) << "the chain blinks every frame";
        engine.runFor(1.5);
        EXPECT_EQ(target().transform().position().y, y);
        EXPECT_EQ(spin(), yaw);
        EXPECT_EQ(chainOffset(), offset);
        EXPECT_EQ(knife().runningScore(), score) << "the falling saw counts nothing";
        if (c.end == End::Finish) {
            EXPECT_LT(distance(saw().transform().localEulerAngles(), tilt), 0.01f) << "no tilt tween";
        }
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(ChainsawEnds, AForbiddenSliceDropsTheSaw) {
    start(kCoin);
    reach({"forbidden coin", kCoin, End::Forbidden, "", 0, 3, kCoin});
    EXPECT_EQ(texts("sound", "Sounds/"),
              (std::vector<std::string>{"Sounds/SawEnd play ChainsawStop", "Sounds/Saw stop",
                                        "Sounds/Wrong play ChainsawWrong"}));
    auto& body = saw().need<platform::RigidBody>();
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(body.useGravity);
    EXPECT_EQ(body.constraints, platform::Constraints::None);
    EXPECT_FALSE(blade().isTrigger);
    engine.step();
    // Pushed up and back, then falling through the stack.
    EXPECT_GT(body.velocity().y, 0);
    EXPECT_LT(body.velocity().z, 0);
    float start = saw().transform().position().y;
    engine.runFor(1.5);
    EXPECT_LT(saw().transform().position().y, start - 3);
}

TEST_F(ChainsawEnds, AForbiddenPancakeDisarmsItsWholeStack) {
    start(kPancake);
    reach({"forbidden pancake", kPancake, End::Forbidden, "PancakeStack", 1, 3, kPancake});
    for (auto& part : at("Pancake/PancakeStack").children()) {
        EXPECT_EQ(part->tag, "Finish");
        EXPECT_FALSE(part->need<platform::Collider>().enabled());
    }
    // Only the forbidden parts' holder is disarmed.
    EXPECT_EQ(at("Pancake/Finish").tag, "Untagged");
    EXPECT_TRUE(at("Pancake/Finish").need<platform::Collider>().enabled());
}

} // namespace

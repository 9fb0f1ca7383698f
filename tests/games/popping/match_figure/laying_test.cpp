// Laying the figure while the finger is held, the ready pause, and the strike.
#include "games/popping/match_figure/match_move.h"
#include "match_figure_fixture.h"
#include "platform/render/animator.h"
#include "shell/object_limit_roller.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::MatchFigureScene;

TEST_F(MatchFigureScene, PressesInTheIntroOnlyHideTheHint) {
    load();
    EXPECT_TRUE(at("GameCanvas/TapAndHold").activeSelf());
    hold(10);
    EXPECT_FALSE(at("GameCanvas/TapAndHold").activeSelf());
    EXPECT_EQ(laidCount(), 0);
    EXPECT_FALSE(game().laying());
    engine.runFor(1);
    EXPECT_TRUE(game().laying()) << "laying is allowed 1 s after the start";
    // The camera moved in meanwhile.
    Vec3 camera = at("Main Camera").transform().localPosition();
    EXPECT_NEAR(camera.y, 12.4f, 1e-3f);
    EXPECT_NEAR(camera.z, 1.1f, 1e-3f);
}

TEST_F(MatchFigureScene, AHeldFingerLaysAStickAFrameAndAReleasePausesIt) {
    load({{"StickBurningLevel", 9}}); // the grid: 12 sticks
    ASSERT_EQ(sticks(), 12);
    engine.runFor(1.05);
    hold(5);
    EXPECT_EQ(laidCount(), 5);
    EXPECT_EQ(game().nextStick(), 5);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(shown(stick(i)), i < 5) << i;
        EXPECT_EQ(shown(faded().child(i)), i >= 5) << i;
    }
    EXPECT_TRUE(engine.trace().has("sound", "stick_s play"));
    engine.runFor(0.5);
    EXPECT_EQ(laidCount(), 5) << "nothing is laid while the finger is up";
    // The loose match glided over the last place laid.
    Vec3 place = stick(4).transform().position();
    Vec3 loose = game().MatchesForGenrationStiks[8]->transform().position();
    EXPECT_NEAR(loose.x, place.x - 1.3f, 1e-3f);
    EXPECT_NEAR(loose.z, place.z, 1e-3f);

    hold(3);
    EXPECT_EQ(laidCount(), 8) << "the next press goes on where the last stopped";
    hold(20);
    EXPECT_EQ(laidCount(), 12) << "the last child is never laid";
    EXPECT_TRUE(engine.trace().has("log", "Ready For Burn"));
}

TEST_F(MatchFigureScene, TheLastStepRunsOnAfterAReleaseAndAPressInTheReadyPauseStrikesNothing) {
    load();
    engine.runFor(1.05);
    hold(sticks() + 1); // released just as the last step has begun
    EXPECT_FALSE(game().laying());
    EXPECT_TRUE(at("Match").activeSelf());
    EXPECT_TRUE(at("FireStick").activeSelf());
    EXPECT_FALSE(game().MatchesForGenrationStiks[0]->activeSelf());
    EXPECT_FALSE(game().readyToStrike());
    tapAt({540, 900}); // in the ready pause
    EXPECT_FALSE(engine.trace().has("sound", "burning_S"));
    engine.runFor(1);
    EXPECT_TRUE(game().readyToStrike()) << "the release did not stop the last step";
    EXPECT_FALSE(faded().activeSelf());
    Vec3 camera = at("Main Camera").transform().localPosition();
    EXPECT_NEAR(camera.y, 9.65f, 1e-3f);
    EXPECT_NEAR(camera.z, 0.82f, 1e-3f);
}

TEST_F(MatchFigureScene, TheStrikeLightsTheMatchAndTheBoxSlidesAwayHalfASecondLater) {
    load();
    layFigure();
    ASSERT_TRUE(game().readyToStrike());
    auto& fire = at("FireStick/Fire").need<platform::ParticleSystem>();
    auto& animator = at("FireStick").need<platform::Animator>();
    auto& clamp = at("FireStick").need<shell::ObjectLimitRoller>();
    EXPECT_FALSE(fire.isPlaying());
    strike();
    EXPECT_TRUE(fire.isPlaying());
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(engine.trace().has("sound", "burning_S play"));
    EXPECT_FALSE(game().readyToStrike());
    EXPECT_FALSE(at("GestureInput").activeSelf());
    engine.runFor(0.5);
    EXPECT_TRUE(at("GestureInput").activeSelf());
    EXPECT_TRUE(clamp.enabled());
    EXPECT_FALSE(animator.enabled());
    engine.runFor(1.05);
    EXPECT_NEAR(at("Match").transform().localPosition().x, -100, 1e-3f);

    engine.trace().clear();
    strike(); // a second press finds nothing to strike
    EXPECT_FALSE(engine.trace().has("sound", "burning_S"));
    EXPECT_FALSE(animator.enabled());
}

// The automatic placer, which no figure of the scene carries: it lays a
// figure by itself, a stick every 0.1 s, without a finger.
TEST_F(MatchFigureScene, TheAutomaticPlacerLaysAFigureAStickATenthOfASecond) {
    load({{"StickBurningLevel", 4}}); // the domino: 7 sticks
    ASSERT_EQ(sticks(), 7);
    SceneObject& placer = engine.createObject("Placer");
    placer.setActive(false); // its fields are set before its creation, as a scene's are
    auto& move = placer.add<games::MatchMove>();
    move.level = figure().handle();
    move.match = game().MatchesForGenrationStiks[game().MainNum];
    placer.setActive(true);
    engine.step();
    engine.runFor(0.35);
    EXPECT_EQ(laidCount(), 3);
    engine.runFor(1);
    EXPECT_EQ(laidCount(), 7);
    EXPECT_EQ(move.laid(), 7);
    EXPECT_EQ(errors(), "");
}

} // namespace

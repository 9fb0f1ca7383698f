// The ball blinker on an object made in code: the fade at the square root of
// the time, the colour put back at removal, the first colour of one enabled
// late, and a fade of no length.
#include <gtest/gtest.h>

#include <cmath>

#include "app/components.h"
#include "games/crafts/shape_colours/color_blinker.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace {

using platform::Color;

// Each test gets a new engine and a ball whose material already has its colour before a blinker is
// added, because the blinker records that colour when it is enabled.
class ShapeColoursBlinker : public ::testing::Test {
  protected:
    void SetUp() override {
        app::registerAllComponents();
        engine.newScene("Test");
        ball = &engine.createObject("Ball");
        ball->add<platform::MeshFilter>();
        ball->add<platform::MeshRenderer>().material()->color = kBallColour;
    }
    games::ColorBlinker& blink(float fade) {
        auto& b = ball->add<games::ColorBlinker>();
        // Set after add(), which has already enabled the blinker on an active ball, but before the
        // first step.
        b.FadeDuration = fade;
        return b;
    }
    Color colour() { return ball->need<platform::MeshRenderer>().material()->color; }
    // Takes a time on the engine's clock, not a length. The small margin stops a rounded sum of
    // frame times, just short of t, from costing one frame too many.
    void runUntilTime(float t) {
        while (platform::Time::time() < t - 1e-4f)
            engine.step();
    }

    static constexpr Color kBallColour{0.9f, 0.2f, 0.1f, 1};
    platform::Engine engine;
    platform::SceneObject* ball = nullptr;
};

void expectColour(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4);
    EXPECT_NEAR(got.g, want.g, 1e-4);
    EXPECT_NEAR(got.b, want.b, 1e-4);
    EXPECT_NEAR(got.a, want.a, 1e-4);
}

TEST_F(ShapeColoursBlinker, FadesAtTheSquareRootOfTimeAndRemovalPutsTheEnableTimeColourBack) {
    auto& b = blink(1);
    expectColour(b.enabledColor(), kBallColour);
    runUntilTime(0.25f);
    // Grey to white at the square root of a quarter: halfway.
    expectColour(colour(), {0.75f, 0.75f, 0.75f, 1});
    runUntilTime(1.0f);
    expectColour(colour(), Color::white());
    // A quarter of a second into the way back gives 1 - 0.5 x 0.5 = 0.75, the same grey as on the
    // way up.
    runUntilTime(1.25f); // swapped at 1: now white to grey
    expectColour(colour(), {0.75f, 0.75f, 0.75f, 1});

    platform::destroy(b);
    engine.step();
    EXPECT_EQ(ball->get<games::ColorBlinker>(), nullptr);
    expectColour(colour(), kBallColour);
}

TEST_F(ShapeColoursBlinker, OneEnabledAfterTheFadeHasPassedShowsColor2FirstThenFadesBack) {
    // Switched off before the blinker is added, so its enabling waits while the clock runs past
    // the 1 s fade.
    ball->setActive(false);
    blink(1);
    engine.runFor(1.5);
    ball->setActive(true);
    engine.step();
    expectColour(colour(), Color::white());
    engine.run(10);
    Color later = colour();
    // Ten frames are about a sixth of a second, which puts the fade near 0.8, between white and
    // grey.
    EXPECT_LT(later.r, 1);
    EXPECT_GT(later.r, 0.5f);
}

TEST_F(ShapeColoursBlinker, AFadeOfNoLengthSwapsTheColoursEveryFrame) {
    // Dividing by a zero length or taking the root of a negative share could give NaN, hence the
    // check on every channel.
    for (float fade : {0.0f, -1.0f}) {
        SCOPED_TRACE(fade);
        auto& b = blink(fade);
        engine.step();
        Color first = colour();
        for (int frame = 0; frame < 6; ++frame) {
            Color c = colour();
            EXPECT_FALSE(std::isnan(c.r) || std::isnan(c.g) || std::isnan(c.b) || std::isnan(c.a));
            // Either colour may come first; from there even frames must repeat it and odd ones
            // show the other.
            expectColour(c, frame % 2 == 0 ? first : (first == Color::white() ? b.Color1 : Color::white()));
            engine.step();
        }
        // Removed before the next pass, so that the new blinker records the ball's own colour and
        // not a blink colour.
        platform::destroy(b);
        engine.step();
        expectColour(colour(), kBallColour);
    }
}

} // namespace

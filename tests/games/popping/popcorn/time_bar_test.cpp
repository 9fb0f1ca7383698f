// The countdown's label, its stop at 00:00 and its bar.
#include <gtest/gtest.h>

#include "games/popping/popcorn/time_bar.h"
#include "platform/engine.h"

namespace {

using namespace platform;

// Builds a countdown with its label and bar on an inactive object, so nothing runs until a test
// calls start. The engine owns the objects; the raw pointers are valid as long as it lives.
struct TimeBarTest : ::testing::Test {
    TimeBarTest() {
        engine.newScene("Test");
        label = &engine.createObject("Text").add<TextLabel>();
        bar = &engine.createObject("Fill").add<Image>();
        SceneObject& timer = engine.createObject("Timer");
        timer.setActive(false);
        countdown = &timer.add<games::TimeBar>();
        countdown->txtTimer = label->handleAs<TextLabel>();
        countdown->timerBar = bar->handleAs<Image>();
    }
    void start(float seconds) {
        // The time is set before the object goes active, so the countdown's first frame already
        // works with it.
        countdown->totalTime = seconds;
        countdown->object().setActive(true);
    }
    Engine engine;
    TextLabel* label = nullptr;
    Image* bar = nullptr;
    games::TimeBar* countdown = nullptr;
};

TEST_F(TimeBarTest, TheLabelShowsMinutesAndRoundedSecondsAndStopsAtZero) {
    struct Case {
        float left;
        const char* shown;
        bool running;
    };
    const Case cases[] = {
        {89.983f, "01:30", true}, {59.6f, "01:00", true},  {60.5f, "01:00", true}, // a half goes to the even
                                                                                   // side
        {61.5f, "01:02", true},   {125, "02:05", true},    {0.51f, "00:01", true}, {0.5f, "00:00", false},
        {0.2f, "00:00", false},   {-1.5f, "00:00", false}, // past the stop window: never below zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // A new countdown for every case, as one that has stopped would carry its state into the
        // next. It shares only the label and is called directly, without the engine. For 61.5 the
        // seconds round to 62, shown as 01:02; 0.5 rounds to 0, which stops it and reports the end
        // once.
        games::TimeBar fresh;
        fresh.txtTimer = countdown->txtTimer;
        int overs = 0;
        fresh.OnGameOver = [&] { ++overs; };
        fresh.UpdateLevelTimer(c.left);
        EXPECT_EQ(label->text, c.shown);
        EXPECT_EQ(fresh.running(), c.running);
        EXPECT_EQ(overs, c.running ? 0 : 1);
    }
}

TEST_F(TimeBarTest, CountsDownEachFrameAndTheBarShrinksEachSecond) {
    start(3);
    engine.step();
    EXPECT_EQ(label->text, "00:03");
    engine.runFor(0.95);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    engine.runFor(0.1);
    EXPECT_NEAR(bar->fillAmount(), 2.0f / 3, 1e-5);
    // About 2.55 s have run by now, which would leave 0.45. The time stands near 0.5 instead,
    // because the countdown stops as soon as the rounded seconds reach 0; the tolerance leaves
    // room for one frame.
    engine.runFor(1.5);
    EXPECT_EQ(label->text, "00:00");
    EXPECT_FALSE(countdown->running());
    float stopped = countdown->totalTime;
    EXPECT_NEAR(stopped, 0.5, 0.02);
    // The bar runs on to empty and stays there; the time stands.
    engine.runFor(3);
    EXPECT_EQ(bar->fillAmount(), 0);
    EXPECT_EQ(countdown->totalTime, stopped);
}

TEST_F(TimeBarTest, ALongFrameThatStepsPastTheEndShowsZero) {
    start(1.4f);
    engine.step();
    // One frame of 2 s takes the remaining 1.4 s to about -0.6, jumping over the range that rounds
    // to zero.
    engine.setFrameDelta(2);
    engine.step();
    EXPECT_EQ(label->text, "00:00");
    EXPECT_FALSE(countdown->running());
}

} // namespace

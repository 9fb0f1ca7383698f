// The trace without its lines: what a long run keeps, and what watched
// patterns still answer.
#include <gtest/gtest.h>

#include "platform/trace.h"

using namespace platform;

TEST(Trace, WithoutKeptLinesAWatchedPatternStillAnswersAndNothingGrows) {
    Trace trace;
    trace.write("scene", "Menu 0");
    trace.write("log", "ready");
    trace.watch("scene", "Menu"); // seen before the watch, among the kept lines
    trace.watch("event", "Win");  // not yet
    trace.watch("log", "ready");  // seen
    trace.keepLines(false);
    EXPECT_TRUE(trace.lines().empty());
    std::size_t heard = 0;
    trace.onLine([&](const TraceLine&) { ++heard; });
    for (int i = 0; i < 10000; ++i)
        trace.write("event", "ShowMyScreen");
    trace.write("event", "BigWin");

    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(heard, 10001u);
    EXPECT_TRUE(trace.has("scene", "Menu"));
    EXPECT_TRUE(trace.has("event", "Win"));
    EXPECT_TRUE(trace.has("log", "ready"));
    EXPECT_FALSE(trace.has("event", "ShowMyScreen")); // not watched, not kept
    EXPECT_FALSE(trace.has("scene", "Menu 1"));

    trace.clear(); // forgets what the watches saw
    EXPECT_FALSE(trace.has("scene", "Menu"));
    trace.write("scene", "Menu 2");
    EXPECT_TRUE(trace.has("scene", "Menu"));
}

TEST(Trace, KeptLinesAnswerEveryQueryAndSwitchingKeepingOffDropsThem) {
    Trace trace;
    trace.write("store", "level 3");
    trace.write("store", "Coins 40");
    trace.write("error", "no level");
    EXPECT_EQ(trace.count("store"), 2u);
    EXPECT_TRUE(trace.has("store", "Coins"));
    EXPECT_EQ(trace.find("error").front()->text, "no level");

    trace.keepLines(false);
    trace.write("store", "level 4");
    EXPECT_EQ(trace.count("store"), 0u);
    trace.keepLines(true);
    trace.write("store", "level 5");
    ASSERT_EQ(trace.count("store"), 1u);
    EXPECT_EQ(trace.find("store").front()->text, "level 5");
}

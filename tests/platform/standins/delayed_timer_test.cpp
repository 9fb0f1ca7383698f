// The delayed-call timer: one call after its interval, bound to its owner.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine.h"
#include "platform/standins/delayed_timer.h"

using namespace platform;

namespace {

// Registers callbacks on the delayed-call timer and steps an engine frame by frame to see when,
// and whether, they run. Every test gets its own engine with a scene open, and Owner is an empty
// component that supplies the lifetime a call is tied to. Where the pending count is read it must
// be back at zero, for called and dropped timers alike.
struct Owner : Component {};

struct DelayedTimerTest : ::testing::Test {
    DelayedTimerTest() { engine.newScene("Test"); }
    Owner& owner(const char* name = "owner") { return engine.createObject(name).add<Owner>(); }
    Engine engine;
};

TEST_F(DelayedTimerTest, CallsOnceAtTheFirstFrameItIsDue) {
    Owner& o = owner();
    std::vector<long> calls;
    engine.step();
    // Both are registered in frame 1, so the first comes in frame 7 and the 0 s one in frame 2.
    // The second pushes its frame negated, which tells the two apart in one list.
    DelayedTimer::after(0.1f, o, [&] { calls.push_back(engine.clock().frame); });
    DelayedTimer::after(0, o, [&] { calls.push_back(-engine.clock().frame); });
    engine.run(20);
    // 0.1 s is six frames on; a 0 s timer waits for the next frame.
    EXPECT_EQ(calls, (std::vector<long>{-2, 7}));
    EXPECT_EQ(DelayedTimer::get().pending(), 0);
}

TEST_F(DelayedTimerTest, IsDroppedWhenItsOwnerIsGoneButNotWhenItIsOnlySwitchedOff) {
    Owner& gone = owner("gone");
    Owner& off = owner("off");
    int goneCalls = 0, offCalls = 0;
    DelayedTimer::after(0.05f, gone, [&] { ++goneCalls; });
    DelayedTimer::after(0.05f, off, [&] { ++offCalls; });
    destroy(gone.object());
    off.object().setActive(false);
    engine.run(10);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(offCalls, 1);
    EXPECT_EQ(DelayedTimer::get().pending(), 0);
}

TEST_F(DelayedTimerTest, AFailingCallIsLoggedAndTheOthersRun) {
    Owner& o = owner();
    int later = 0;
    // 0.02 s is longer than one 1/60 s frame, so both calls fall due in the second frame, where
    // the throw must not stop the other.
    DelayedTimer::after(0.02f, o, [] { throw MissingObject("no kernel"); });
    DelayedTimer::after(0.02f, o, [&] {
        ++later;
        // A timer registered from a call waits for a later frame.
        DelayedTimer::after(0, o, [&] { ++later; });
    });
    engine.run(2);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(engine.trace().has("error", "no kernel"));
    engine.step();
    EXPECT_EQ(later, 2);
}

TEST_F(DelayedTimerTest, EndsWithItsOwnersScene) {
    int calls = 0;
    DelayedTimer::after(0.1f, owner(), [&] { ++calls; });
    engine.newScene("Next");
    engine.run(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(DelayedTimer::get().pending(), 0);
}

} // namespace

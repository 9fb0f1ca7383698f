// Routines, delayed calls, named messages and the guarded handler call.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/fields.h"

using namespace platform;

namespace {

// Its routines and operations write to log, mostly with the frame number, so that a test can check
// when a step ran as well as in what order.
class Host : public Component {
  public:
    std::vector<std::string> log;
    int ticks = 0;
    // Left empty on purpose of the error test: going through it throws MissingObject.
    Handle<SceneObject> missing;
    List<int> numbers;

    // The part before the first wait runs inside startRoutine; the engine resumes the rest in
    // later frames.
    Routine Steps() {
        log.push_back("step 0 @" + std::to_string(Time::frame()));
        co_await seconds(0.25f);
        log.push_back("step 1 @" + std::to_string(Time::frame()));
        co_await nextFrame();
        log.push_back("step 2 @" + std::to_string(Time::frame()));
    }
    // Goes on by starting a new instance of itself by name instead of looping, so ticks counts
    // instances. Stopping it by name has to catch whichever one is waiting at the time.
    Routine Repeat() {
        ++ticks;
        co_await seconds(0.1f);
        startRoutine("Repeat");
    }
    Routine Outer() {
        log.push_back("outer begins");
        co_await Inner();
        log.push_back("outer ends @" + std::to_string(Time::frame()));
    }
    Routine Inner() {
        log.push_back("inner begins");
        co_await seconds(0.1f);
        log.push_back("inner ends @" + std::to_string(Time::frame()));
    }
    // co_return makes this a coroutine although it never waits; it is finished as soon as it has
    // run.
    Routine Instant() {
        log.push_back("instant");
        co_return;
    }
    Routine OuterOfInstant() {
        co_await Instant();
        log.push_back("after instant @" + std::to_string(Time::frame()));
    }
    Routine WithArgument(int n) {
        log.push_back("arg " + std::to_string(n));
        co_return;
    }
    // The wait comes first, so the failure happens when the engine resumes the routine and not in
    // the caller of startRoutine.
    Routine Broken() {
        co_await nextFrame();
        missing->name = "x"; // missing object
        log.push_back("unreachable");
    }
    // The stop arrives while the body is still running. It goes on to its next wait and is not
    // resumed from there.
    Routine StopsItself() {
        log.push_back("stopping");
        stopRoutine("StopsItself");
        co_await nextFrame();
        log.push_back("unreachable");
    }
    void Ping() { log.push_back("ping @" + std::to_string(Time::frame())); }
    void Say(std::string s) { log.push_back("say " + s); }
    void onFrame() override {
        // Off unless a test makes ticks negative. numbers is empty, so index 5 then raises an
        // error in each frame.
        if (ticks < 0) (void)numbers[5];
    }

    static void describe(Describe<Host>& d) {
        // Only what is listed here can be reached by name. Outer, Inner, Instant, OuterOfInstant
        // and Broken are not, so tests start them by passing the routine object.
        d.routine("Steps", &Host::Steps)
            .routine("Repeat", &Host::Repeat)
            .routine("WithArgument", &Host::WithArgument)
            .routine("StopsItself", &Host::StopsItself)
            .op("Ping", &Host::Ping)
            .op("Say", &Host::Say);
    }
};

struct RoutineTest : ::testing::Test {
    void SetUp() override {
        registry().add<Host>("Host");
        engine.newScene("T");
        host = &engine.createObject("H").add<Host>();
        engine.step(); // frame 1
    }
    Engine engine;
    Host* host = nullptr;
};

} // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceAndWaitsEndAtTheFirstFrameAtOrPastTheirDeadline) {
    host->startRoutine("Steps"); // at frame 1, time 1/60
    EXPECT_EQ(host->log, (std::vector<std::string>{"step 0 @1"}));
    engine.run(20);
    // 0.25 s after 1/60 s is frame 16 exactly; the next frame takes step 2.
    EXPECT_EQ(host->log, (std::vector<std::string>{"step 0 @1", "step 1 @16", "step 2 @17"}));
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    // At scale 2 the 0.25 s wait lasts 0.125 s of real time, or 7.5 frames. Counted from frame 1
    // that is 8.5, so the first frame past it is 9.
    Time::setScale(2);
    host->startRoutine("Steps");
    engine.run(10);
    EXPECT_EQ(host->log.at(1), "step 1 @9"); // 0.25 s of game time in 7.5 frames
}

TEST_F(RoutineTest, StopByNameEndsEveryInstanceAndDeactivationEndsAll) {
    host->startRoutine("Repeat");
    host->startRoutine("Steps");
    engine.runFor(0.5);
    // The first tick comes at once and each further one after 0.1 s, about six frames. Even at
    // seven frames a wait, the 30 frames here give 1 + 4 = 5.
    EXPECT_GE(host->ticks, 5);
    host->stopRoutine("Repeat");
    int ticks = host->ticks;
    engine.runFor(0.5);
    EXPECT_EQ(host->ticks, ticks);
    EXPECT_EQ(host->log.size(), 3u); // Steps ran on

    host->startRoutine("Repeat");
    host->setEnabled(false); // a disabled host keeps its routines
    engine.runFor(0.3);
    EXPECT_GT(host->ticks, ticks + 1);
    // Deactivating the object, unlike disabling the component, ends its routines, and activating
    // it again does not bring them back.
    host->object().setActive(false);
    ticks = host->ticks;
    host->object().setActive(true);
    engine.runFor(0.3);
    EXPECT_EQ(host->ticks, ticks);
    EXPECT_EQ(engine.routineCount(host), 0);
}

TEST_F(RoutineTest, ARoutineStopsItselfAndNestedOnesEndWithTheirHost) {
    host->startRoutine("StopsItself");
    host->startRoutine(host->Outer());
    // Three frames are shorter than Inner's 0.1 s wait, so both Outer and Inner are unfinished
    // when the object goes off.
    engine.run(3);
    host->object().setActive(false); // the inner routine is waiting
    host->object().setActive(true);
    engine.run(10);
    EXPECT_EQ(host->log, (std::vector<std::string>{"stopping", "outer begins", "inner begins"}));
    host->startRoutine(host->Outer());
    // The second way to end them: the host is destroyed while they wait. The count taken
    // afterwards covers all hosts, and no error may be logged.
    destroy(host->object());
    engine.run(10);
    EXPECT_EQ(engine.routineCount(), 0);
    EXPECT_FALSE(engine.trace().has("error"));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    host->startRoutine(host->Outer());
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer begins", "inner begins"}));
    // Inner waits 0.1 s, six frames from frame 1, and ends at frame 7. Outer goes on in that same
    // frame, not in the one after.
    engine.run(10);
    ASSERT_EQ(host->log.size(), 4u);
    EXPECT_EQ(host->log[2], "inner ends @7");
    EXPECT_EQ(host->log[3], "outer ends @7");
    host->log.clear();
    host->startRoutine(host->OuterOfInstant()); // a child that ends at once: no wait at all
    EXPECT_EQ(host->log, (std::vector<std::string>{"instant", "after instant @11"}));
}

TEST_F(RoutineTest, RoutinesAndOperationsByNameTakeAnArgument) {
    host->startRoutine("WithArgument", 7);
    host->object().sendMessage("Say", std::string("hi"));
    host->object().sendMessage("WithArgument", 3); // a routine receiver starts as one
    EXPECT_EQ(host->log, (std::vector<std::string>{"arg 7", "say hi", "arg 3"}));
    // A message without a receiver only returns false; it becomes an error when the third argument
    // is true, as below.
    EXPECT_FALSE(host->object().sendMessage("Nobody"));
    EXPECT_FALSE(engine.trace().has("error"));
    host->object().sendMessage("Nobody", {}, true);
    EXPECT_TRUE(engine.trace().has("error", "Nobody"));
    // An unknown routine name is logged as an error without being asked for.
    host->startRoutine("NoSuchRoutine");
    EXPECT_TRUE(engine.trace().has("error", "NoSuchRoutine"));
}

TEST_F(RoutineTest, DelayedAndRepeatedCallsRunByNameUntilCancelled) {
    // 0.1 s is six frames, so the call made at frame 1 comes at frame 7.
    host->callLater("Ping", 0.1f);
    engine.run(8);
    EXPECT_EQ(host->log, (std::vector<std::string>{"ping @7"}));
    host->log.clear();
    // With no delay and a period of 0.5 s, the calls fall at about 0, 0.5 and 1.0 s, three within
    // the 1.1 s run.
    host->callRepeating("Ping", 0, 0.5f);
    EXPECT_TRUE(host->isCallPending("Ping"));
    engine.runFor(1.1);
    EXPECT_EQ(host->log.size(), 3u);
    host->cancelCall("Ping");
    EXPECT_FALSE(host->isCallPending("Ping"));
    engine.runFor(1);
    EXPECT_EQ(host->log.size(), 3u);
}

TEST_F(RoutineTest, AMissingObjectLogsOneErrorAndTheOtherHandlersGoOn) {
    auto& other = engine.createObject("Other").add<Host>();
    host->ticks = -1; // index past the end every frame
    // Runs only as far as its first wait here; it fails in the step below.
    host->startRoutine(host->Broken());
    engine.step();
    auto errors = engine.trace().find("error");
    // One error from the frame handler and one from the routine, in that order. The failed routine
    // is then dropped, so its count is 0.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0]->text.find("Host.onFrame on H"), std::string::npos) << errors[0]->text;
    EXPECT_NE(errors[1]->text.find("missing object"), std::string::npos) << errors[1]->text;
    EXPECT_EQ(engine.routineCount(host), 0);
    other.callLater("Ping", 0);
    // The first host fails again in this step, and the other one's call must still be made.
    engine.step();
    EXPECT_EQ(other.log.size(), 1u); // the other component still runs
}

TEST_F(RoutineTest, HandlesToDestroyedObjectsTestEmpty) {
    auto& o = engine.createObject("Gone");
    Handle<SceneObject> h = o.handle();
    Handle<Host> c = o.add<Host>().handleAs<Host>();
    destroy(o);
    engine.step();
    EXPECT_FALSE(h);
    EXPECT_FALSE(c);
    // A handle whose object is gone tests false, but going through it throws. It also equals a
    // handle that was never set.
    EXPECT_THROW((void)h->name, MissingObject);
    EXPECT_EQ(h, Handle<SceneObject>{});
}

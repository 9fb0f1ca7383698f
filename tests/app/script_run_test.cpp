// Playing scripts against a scene built here: the input reaches Input at the
// right pixels and frames, object commands find their screen points, and
// expect, quit and the faults end the run with their exit codes.
#include <gtest/gtest.h>

#include "app/script.h"
#include "platform/camera.h"
#include "platform/standins/ads_library.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "pointer_log.h"

using namespace platform;
using app::runScript;
using testing_support::PointerLog;

namespace {

// A perspective camera 10 units behind the origin, looking along +z.
void addMainCamera(Engine& engine) {
    // With the camera on the z axis, an object at the origin lands in the middle of the screen, at
    // pixel (540, 960). Anything with z below -10 is behind it.
    SceneObject& o = engine.createObject("Main Camera");
    o.tag = "MainCamera";
    o.transform().setPosition({0, 0, -10});
    o.add<Camera>();
}

struct ScriptRunTest : ::testing::Test {
    void SetUp() override {
        testing_support::registerPointerLog();
        engine.newScene("Test");
        // This component writes the "log" lines that logs() reads back; without it a press would
        // leave no such line.
        engine.createObject("Logger").add<PointerLog>();
    }
    // Puts the frame number before each text, so one comparison checks both when and where: "1
    // down 540 480" is a press in frame 1.
    std::vector<std::string> logs() {
        std::vector<std::string> out;
        for (auto* l : engine.trace().find("log"))
            out.push_back(std::to_string(l->frame) + " " + l->text);
        return out;
    }
    // GoogleTest builds a new fixture for each test, so each starts with its own engine and trace.
    Engine engine;
};

} // namespace

TEST_F(ScriptRunTest, InputCommandsReachInputAtScreenFractionsFrameByFrame) {
    // Fractions scale to 1080 by 1920 pixels, so 0.5 0.25 becomes 540 480. The tap takes frames 1
    // and 2, the wait 3 to 5, the press 6, the move 7 and the release 8. PointerLog writes nothing
    // for a move; the release at 1080 0 shows that it arrived.
    auto r = runScript("tap 0.5 0.25\n"
                       "frames 3\n"
                       "down 0 1\n"
                       "move 1 0\n"
                       "up\n",
                       engine);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // A tap is a press frame and a release frame; the rest take one frame each.
    EXPECT_EQ(logs(),
              (std::vector<std::string>{"1 down 540 480", "2 up 540 480", "6 down 0 1920", "8 up 1080 0"}));
    EXPECT_EQ(engine.clock().frame, 8);
}

TEST_F(ScriptRunTest, DragMovesAFrameAtATimeOverItsSecondsToTheEnd) {
    // At 60 frames a second, 0.5 seconds gives 30 moves, in frames 2 to 31.
    auto r = runScript("drag 0 0 1 0.5 0.5", engine);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(logs(), (std::vector<std::string>{"1 down 0 0", "32 up 1080 960"}));
    // The press frame, 30 frames of moves, the release frame.
    EXPECT_EQ(engine.clock().frame, 32);
}

TEST_F(ScriptRunTest, FingerPicksTheFingerOfTheLaterInputSoTwoAreHeldAtOnce) {
    // Input belongs to finger 0 until a `finger` command changes it. The script may end with both
    // presses still held.
    auto r = runScript("down 0.5 0.5\n"
                       "finger 2\n"
                       "down 0.25 0.25\n"
                       "move 0 0.5\n",
                       engine);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    InputState& in = engine.input();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).fingerId, 0);
    EXPECT_EQ(in.touch(0).position, (Vec2{540, 960}));
    // The index counts held touches while fingerId keeps the script's number, so finger 2 is found
    // at index 1.
    EXPECT_EQ(in.touch(1).fingerId, 2);
    EXPECT_EQ(in.touch(1).position, (Vec2{0, 960}));
    EXPECT_EQ(logs(), (std::vector<std::string>{"1 down 540 960"}))
        << "the primary pointer stays on finger 0";
}

TEST_F(ScriptRunTest, WaitAndFramesRunTheirFrames) {
    EXPECT_EQ(runScript("wait 1\nframes 5\nwait 0", engine).exitCode, 0);
    // One second is 60 frames, plus 5, and `wait 0` adds none.
    EXPECT_EQ(engine.clock().frame, 65);
}

TEST_F(ScriptRunTest, ExpectLooksAtEveryLineSoFarAndFailsWithItsLine) {
    auto pass = runScript("tap 0.5 0.5\nframes 10\nexpect log down 540 960\nexpect log up", engine);
    EXPECT_EQ(pass.exitCode, 0) << pass.message;

    auto failed = runScript("tap 0.5 0.5\nexpect log down 1 1\nexpect log up", engine, "play.script");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.message, "play.script:2: expect log down 1 1: no such trace line was printed");
}

TEST_F(ScriptRunTest, ForgetLetsLaterExpectsSeeOnlyNewLines) {
    // The tap's release was logged before `forget`, so the expect can't find it. The next script
    // taps again afterwards and passes.
    EXPECT_EQ(runScript("tap 0.5 0.5\nforget\nexpect log up", engine, "s").exitCode, 1);
    auto again = runScript("tap 0.5 0.5\nforget\ntap 0.5 0.5\nexpect log up", engine, "s");
    EXPECT_EQ(again.exitCode, 0) << again.message;
}

TEST_F(ScriptRunTest, QuitEndsTheScriptThere) {
    // Going past `quit` would show twice: the clock would reach 102 and the last expect would give
    // exit code 1.
    auto r = runScript("frames 2\nquit\nframes 100\nexpect log nothing", engine);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(engine.clock().frame, 2);
}

TEST_F(ScriptRunTest, TapObjectPressesTheWorldPositionThroughTheMainCamera) {
    addMainCamera(engine);
    engine.createObject("Cube").transform().setPosition({0, 0, 0});
    auto r = runScript("tap-object Cube", engine);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(logs(), (std::vector<std::string>{"1 down 540 960", "2 up 540 960"}));
}

TEST_F(ScriptRunTest, ClickGoesThroughTheUiToTheButtonsBinding) {
    SceneObject& canvas = engine.createObject("Canvas");
    canvas.add<Canvas>();
    SceneObject& home = engine.createObject("Home", &canvas);
    auto& rect = home.add<UiRect>();
    // Anchors and pivot at zero put the button's corner on the canvas corner. It spans 200 by 100
    // from there, so its centre is (100, 50), the press point checked below.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.size = {200, 100};
    auto& button = home.add<Button>();
    // The component and operation are given by name, so "Clicked" must match what
    // PointerLog::describe registers.
    button.onPress.push_back(Binding{engine.find("Logger")->handle(), "PointerLog", "Clicked", {}});

    auto r = runScript("click Canvas/Home\nexpect log clicked", engine);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(engine.trace().count("log", "down 100 50"), 1u);
}

TEST_F(ScriptRunTest, AnObjectWithNoScreenPointIsExit2NamingTheLine) {
    struct Case {
        const char* script;
        bool withCamera;
        const char* message;
    };
    // Behind sits at z -20, 10 units behind the camera. Far is 100 units sideways at a depth of
    // 10, about 84 degrees off the viewing axis, so it falls outside the picture.
    const Case cases[] = {
        {"frames 1\ntap-object Nowhere/Thing", true, "s:2: no object \"Nowhere/Thing\" in scene \"Test\""},
        {"tap-object Cube", false, "s:1: there is no main camera to place Cube on screen"},
        {"down-object Behind", true, "s:1: Behind is behind the main camera"},
        {"tap-object Far", true, "s:1: Far is off screen"},
        {"click Cube", true, "s:1: Cube is not a UI element"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Each case needs its own engine: a camera left from an earlier case would spoil the one
        // that expects none.
        Engine local;
        local.newScene("Test");
        local.createObject("Cube");
        local.createObject("Behind").transform().setPosition({0, 0, -20});
        local.createObject("Far").transform().setPosition({100, 0, 0});
        if (c.withCamera) addMainCamera(local);
        auto r = runScript(c.script, local, "s");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
}

TEST_F(ScriptRunTest, RewardedSetsTheAdsStandInsOutcome) {
    // Two different outcomes are set in turn, since a single one could match a value that was
    // already there.
    EXPECT_EQ(runScript("rewarded never", engine).exitCode, 0);
    EXPECT_EQ(AdsLibrary::get().rewardedOutcome(), RewardedOutcome::Never);
    EXPECT_EQ(runScript("rewarded skipped", engine).exitCode, 0);
    EXPECT_EQ(AdsLibrary::get().rewardedOutcome(), RewardedOutcome::Skipped);
}

TEST_F(ScriptRunTest, AParseErrorRunsNothing) {
    // The whole script is parsed before the first frame, so the valid `frames 10` doesn't run
    // either and the clock stays at 0.
    auto r = runScript("frames 10\nbogus", engine, "s");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.message, "s:2: unknown command \"bogus\"");
    EXPECT_EQ(engine.clock().frame, 0);
}

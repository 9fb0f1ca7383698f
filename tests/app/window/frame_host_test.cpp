// A run with a window, played through a stand-in window: the first scene is
// laid out on the window's screen, frames go on until the window is closed,
// and the screenshot is taken when the run ends.
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/program.h"
#include "app/window/frame_host.h"
#include "platform/core/test_scene_source.h"
#include "platform/registry.h"

using namespace platform;

namespace {

// Remembers the screen size the first scene was built on.
class ScreenProbe : public Component {
  public:
    // Static, so the test can read it after the run, when the probe and its scene are out of
    // reach.
    static inline Vec2 seen;
    void onCreate() override { seen = Engine::current().screenSize(); }
};

// The run takes ownership of the window, so everything a test wants to check goes into a log that
// the fixture owns and that outlives it.
struct FakeWindow : app::FrameHost {
    struct Log {
        int begun = 0, drawn = 0;
        long lastDrawnFrame = -1;
        std::vector<std::string> screenshots;
        long screenshotFrame = -1;
    };
    Log& log;
    int closeAfter; // frames; -1: never
    bool screenshotFails = false;

    FakeWindow(Log& l, int close) : log(l), closeAfter(close) {}
    bool beginFrame(Engine& engine) override {
        // Refuses before counting, so `begun` ends at exactly `closeAfter` frames. The log is not
        // cleared between runs, so a second window in the same test counts on from the first.
        if (closeAfter >= 0 && log.begun >= closeAfter) return false;
        ++log.begun;
        // A fixed frame time makes the number of frames in a run of given length predictable,
        // whatever the speed of the machine.
        engine.setFrameDelta(0.02f);
        return true;
    }
    void endFrame(Engine& engine) override {
        ++log.drawn;
        log.lastDrawnFrame = engine.clock().frame;
    }
    bool saveScreenshot(Engine& engine, const std::string& path, std::string& error) override {
        log.screenshots.push_back(path);
        log.screenshotFrame = engine.clock().frame;
        if (screenshotFails) error = path + ": cannot be written";
        return !screenshotFails;
    }
    Vec2 screenSize() const override { return {300, 500}; }
};

struct WindowedRun : ::testing::Test {
    void SetUp() override {
        registry().add<ScreenProbe>("ScreenProbe");
        options.storePath = ":memory:";
    }
    // The opener is shared by the whole program and captures this fixture, so it must be gone
    // before the fixture is; the test without a window also relies on finding none.
    void TearDown() override { app::setFrameHostOpener(nullptr); }
    void useWindow(int closeAfter, bool screenshotFails = false) {
        app::setFrameHostOpener([this, closeAfter, screenshotFails](const app::Options&, std::string&) {
            auto w = std::make_unique<FakeWindow>(log, closeAfter);
            w->screenshotFails = screenshotFails;
            return w;
        });
    }
    // The scenes are made anew each time because the program takes them over, which lets a test
    // run twice with changed options.
    int run() {
        auto scenes = std::make_unique<TestSceneSource>();
        scenes->add("Menu", [](Scene& s) {
            s.adopt(std::make_unique<SceneObject>("Probe"))
                .attach(std::make_unique<ScreenProbe>(), typeid(ScreenProbe));
        });
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = app::runProgram(options, std::move(scenes));
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    app::Options options;
    FakeWindow::Log log;
    std::string out, err;
};

} // namespace

TEST_F(WindowedRun, GoesOnUntilTheWindowIsClosedOnTheWindowsScreen) {
    useWindow(1600); // 32 s at 0.02 s a frame: past the 30 s a headless run stops at
    ScreenProbe::seen = {};
    EXPECT_EQ(run(), 0) << err;
    EXPECT_EQ(ScreenProbe::seen, (Vec2{300, 500}));
    EXPECT_EQ(log.begun, 1600);
    EXPECT_EQ(log.drawn, 1600); // each frame drawn once, after it ran
    // The last frame drawn carries the number of the last frame begun, so drawing comes after the
    // engine has stepped.
    EXPECT_EQ(log.lastDrawnFrame, 1600);
    EXPECT_TRUE(log.screenshots.empty());
    EXPECT_EQ(err, "");
}

TEST_F(WindowedRun, TheScreenshotIsOfTheLastFrameWhenTheTimeIsUp) {
    // This window never closes by itself, so the time limit has to end the run: 0.5 s at 0.02 s a
    // frame is 25 frames.
    useWindow(-1);
    options.seconds = 0.5;
    options.screenshotPath = "shot.png";
    EXPECT_EQ(run(), 0) << err;
    EXPECT_EQ(log.begun, 25);
    EXPECT_EQ(log.screenshots, (std::vector<std::string>{"shot.png"}));
    EXPECT_EQ(log.screenshotFrame, 25);
}

TEST_F(WindowedRun, AScreenshotNeedsAWindowAndOneThatCannotBeWrittenFailsTheRun) {
    options.headless = true;
    options.screenshotPath = "shot.png";
    useWindow(-1);
    EXPECT_EQ(run(), 2);
    EXPECT_NE(err.find("--screenshot needs a window: --headless was given"), std::string::npos) << err;
    EXPECT_EQ(out.find("scene Menu"), std::string::npos) << "nothing runs";
    EXPECT_EQ(log.begun, 0);

    // The screenshot path is still set from the first half. This time the window opens and the run
    // plays its 0.1 s; only the saving fails, and that alone must turn the exit code to 2.
    options.headless = false;
    options.seconds = 0.1;
    useWindow(-1, true);
    EXPECT_EQ(run(), 2);
    EXPECT_NE(err.find("--screenshot: shot.png: cannot be written"), std::string::npos) << err;
}

TEST_F(WindowedRun, WithoutAWindowTheRunIsHeadlessAsBefore) {
    options.seconds = 0.5; // no opener: this build of the tests has no window
    EXPECT_EQ(run(), 0) << err;
    EXPECT_EQ(ScreenProbe::seen, (Vec2{1080, 1920}));
    // Found at position 0, so the scene line must be the very first output.
    EXPECT_EQ(out.find("0 0.000 scene Menu 0"), 0u) << out;
}

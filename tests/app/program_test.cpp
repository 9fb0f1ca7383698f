// The program's run over scenes built here: the first scene then --scene,
// the time limit, and the faults that end a run with exit 2 and a message.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/program.h"
#include "platform/core/test_scene_source.h"
#include "pointer_log.h"

using namespace platform;

namespace {

// Asks for a scene load by name in its first frame.
class SceneHopper : public Component {
  public:
    std::string target;
    void onStart() override { loadScene(target); }
};

// A source whose scene "Broken" reports a fault the way the loader does.
class Scenes : public TestSceneSource {
  public:
    Scenes() {
        add("Menu", [](Scene&) {});
        add("Game", [](Scene& s) {
            s.adopt(std::make_unique<SceneObject>("Logger"))
                .attach(std::make_unique<testing_support::PointerLog>(), typeid(testing_support::PointerLog));
        });
        add("Hop", [](Scene& s) {
            auto hopper = std::make_unique<SceneHopper>();
            hopper->target = "Broken";
            s.adopt(std::make_unique<SceneObject>("Hopper")).attach(std::move(hopper), typeid(SceneHopper));
        });
        add("Broken", [](Scene&) {});
    }
    std::unique_ptr<Scene> build(int i) override {
        if (sceneName(i) == "Broken") {
            logError("scenes/Broken.json: Canvas/Play: unknown component \"Buton\"");
            return nullptr;
        }
        return TestSceneSource::build(i);
    }
};

struct ProgramTest : ::testing::Test {
    void SetUp() override {
        testing_support::registerPointerLog();
        registry().add<SceneHopper>("SceneHopper");
        options.storePath = ":memory:";
        options.seconds = 0.1;
    }
    void TearDown() override { std::filesystem::remove(scriptFile); }
    // Runs with the trace captured from standard output and the messages from standard error.
    int run() {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = app::runProgram(options, std::make_unique<Scenes>());
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    void script(const std::string& text) {
        std::ofstream(scriptFile) << text;
        options.scriptPath = scriptFile;
    }
    app::Options options;
    std::string out, err;
    // One file a test and a process: ctest runs the tests side by side.
    std::string scriptFile = testing::TempDir() + "program_test." + std::to_string(getpid()) + "." +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + ".script";
};

} // namespace

TEST_F(ProgramTest, LoadsTheFirstSceneThenTheNamedOneAndRunsToTheTimeLimit) {
    options.scene = "Game";
    EXPECT_EQ(run(), 0) << err;
    EXPECT_NE(out.find("0 0.000 scene Menu 0\n0 0.000 scene Game 1\n"), std::string::npos) << out;
    EXPECT_EQ(err, "");
}

TEST_F(ProgramTest, PlaysTheScriptAndReportsAFailedExpect) {
    options.scene = "Game";
    options.seconds = 0;
    // The trace keeps no lines once the scenes have started: an expect still
    // sees what the start printed and what came later.
    script("tap 0.5 0.5\nexpect log down 540 960\nexpect scene Game 1\n");
    EXPECT_EQ(run(), 0) << err;
    EXPECT_NE(out.find("1 0.017 log down 540 960"), std::string::npos) << out;

    script("# nothing pressed\nexpect log down\n");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(err, scriptFile + ":2: expect log down: no such trace line was printed\n");
}

TEST_F(ProgramTest, FaultsAreExit2WithAMessage) {
    struct Case {
        const char* scene;
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"Nowhere", nullptr, "minigames: --scene: there is no scene \"Nowhere\" in the build"},
        {"Broken", nullptr,
         "scene \"Broken\" could not be loaded\n  scenes/Broken.json: Canvas/Play: unknown"},
        // A load asked for during the run fails the same way.
        {"Hop", nullptr, "scene \"Broken\" could not be loaded\n  scenes/Broken.json: Canvas/Play"},
        {"", "wait 1\ntap 2 0\n", ":2: \"2\" is not a coordinate from 0 to 1"},
        {"", "tap-object Missing\n", ":1: no object \"Missing\" in scene \"Menu\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        options.scene = c.scene;
        options.scriptPath.clear();
        if (c.script) script(c.script);
        EXPECT_EQ(run(), 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

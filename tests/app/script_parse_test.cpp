// Reading scripts: every command's form, and the faults a script writer makes,
// each named by its line before anything runs.
#include <gtest/gtest.h>

#include "app/script.h"

using app::parseScript;
using app::ScriptError;
using app::ScriptOp;

TEST(ScriptParse, ReadsEveryCommandSkippingCommentsAndBlankLines) {
    // The padded `down` line and the final "\r\n" must read like plain lines. Of the 18 lines, the
    // comment and the blank one yield no command, which leaves 16.
    auto script = parseScript("# a comment\n"
                              "\n"
                              "wait 1.5\n"
                              "frames 3\n"
                              "  down 0.1 0.2  \n"
                              "move 0.3 0.4\n"
                              "up\n"
                              "tap 0 1\n"
                              "drag 0.1 0.2 0.9 0.8 0.5\n"
                              "tap-object Canvas/Play Button\n"
                              "down-object Cube\n"
                              "up\n"
                              "click Canvas/Home\n"
                              "rewarded skipped\n"
                              "expect event ShowMyScreen now\n"
                              "expect scene\n"
                              "forget\n"
                              "quit\r\n",
                              "s");
    const auto& c = script.commands;
    // A fatal check, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(c.size(), 16u);
    std::vector<ScriptOp> ops;
    for (auto& x : c)
        ops.push_back(x.op);
    EXPECT_EQ(ops,
              (std::vector<ScriptOp>{ScriptOp::Wait, ScriptOp::Frames, ScriptOp::Down, ScriptOp::Move,
                                     ScriptOp::Up, ScriptOp::Tap, ScriptOp::Drag, ScriptOp::TapObject,
                                     ScriptOp::DownObject, ScriptOp::Up, ScriptOp::Click, ScriptOp::Rewarded,
                                     ScriptOp::Expect, ScriptOp::Expect, ScriptOp::Forget, ScriptOp::Quit}));
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[0].numbers, std::vector<double>{1.5});
    // A drag keeps its five numbers in written order: start x and y, end x and y, then seconds.
    EXPECT_EQ(c[6].numbers, (std::vector<double>{0.1, 0.2, 0.9, 0.8, 0.5}));
    // The path is the rest of the line, so an object name may hold spaces without quotes.
    EXPECT_EQ(c[7].path, "Canvas/Play Button");
    EXPECT_EQ(c[11].outcome, platform::RewardedOutcome::Skipped);
    EXPECT_EQ(c[12].kind, "event");
    // Only the first word after `expect` is the kind; what follows stays together as the text.
    EXPECT_EQ(c[12].path, "ShowMyScreen now");
    EXPECT_EQ(c[13].kind, "scene");
    // An expect without text is still valid and leaves this string empty.
    EXPECT_EQ(c[13].path, "");
}

TEST(ScriptParse, AFaultNamesTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"jump 1 2", "s:1: unknown command \"jump\""},
        {"tap 0.5", "s:1: missing a coordinate from 0 to 1"},
        {"tap 0.5 1.5", "s:1: \"1.5\" is not a coordinate from 0 to 1"},
        {"tap x 0.5", "s:1: \"x\" is not a coordinate"},
        {"tap 0.5 0.5x", "s:1: \"0.5x\" is not a coordinate"},
        {"tap 0.1 0.2 0.3", "s:1: unexpected \"0.3\" at the end"},
        {"frames 2.5", "s:1: \"2.5\" is not a frame count"},
        {"wait -1", "s:1: \"-1\" is not seconds"},
        {"wait nan", "s:1: \"nan\" is not seconds"},
        {"drag 0 0 1 1", "s:1: missing seconds"},
        {"rewarded maybe", "s:1: \"maybe\" is not watched, skipped or never"},
        {"expect", "s:1: missing the trace kind"},
        {"tap-object", "s:1: missing the object path"},
        {"quit now", "s:1: unexpected \"now\""},
        {"# comment\n\n   up", "s:3: up with no press held"},
        {"down 0.1 0.1\nwait 1\ntap 0.2 0.2", "s:3: tap while a press is held"},
        {"down-object A\nup\nup", "s:3: up with no press held"},
        {"finger 10", "s:1: \"10\" is not a finger from 0 to 9"},
        {"finger 0.5", "s:1: \"0.5\" is not a finger"},
        {"finger", "s:1: missing a finger"},
        // Each finger holds its own press.
        {"down 0.1 0.1\nfinger 1\ndown 0.2 0.2\nfinger 0\ntap 0.3 0.3", "s:5: tap while a press is held"},
        {"down 0.1 0.1\nfinger 1\nup", "s:3: up with no press held"},
        {"tap 0.5 0.5\nfrobnicate", "s:2: unknown command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseScript(c.text, "s");
            // Reached only when parsing did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& e) {
            // The expected text need only occur somewhere in the message, which lets a case give
            // just its start, as "unknown command" does for `frobnicate`.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

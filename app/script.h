// Played scripts: one command a line, read whole before the run, then driven
// frame by frame through the engine's input, the ads stand-in and the trace.
// The command reference is kScriptReference (options.h), shown by --help.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/frame_loop.h"
#include "platform/engine.h"
#include "platform/standins/ads_library.h"

namespace app {

enum class ScriptOp {
    Wait,
    Frames,
    Down,
    Move,
    Up,
    Tap,
    Drag,
    TapObject,
    DownObject,
    Click,
    Rewarded,
    Finger,
    Expect,
    Forget,
    Quit
};

struct ScriptCommand {
    ScriptOp op;
    int line;
    std::vector<double> numbers; // seconds, a frame count, a finger or fractions of the screen
    std::string path;            // the object path; for expect, the text looked for
    std::string kind;            // expect's trace kind
    platform::RewardedOutcome outcome = platform::RewardedOutcome::Watched;
};

struct Script {
    std::string name; // the file, for messages
    std::vector<ScriptCommand> commands;
};

// "NAME:LINE: what is wrong".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws ScriptError for the first bad line.
Script parseScript(std::string_view text, std::string name);

// Watches the pattern of each expect, so that the trace answers them without
// keeping its lines (platform/trace.h).
void watchExpects(const Script& script, platform::Trace& trace);

// Plays the script until its end, a quit, a failed expect (exit 1), a missing
// object or other fault (exit 2), or the loop's own end.
RunResult runScript(const Script& script, FrameLoop& loop);
// Parses and plays with no time limit (for tests); a parse error is exit 2.
RunResult runScript(std::string_view text, platform::Engine& engine, std::string name = "script");

} // namespace app

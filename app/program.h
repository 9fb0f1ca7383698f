// The `minigames` program: options, scenes, the frame loop and the script.
#pragma once

#include <functional>
#include <memory>

#include "app/frame_loop.h"
#include "app/options.h"
#include "platform/engine.h"

namespace app {

// What a run does once its scenes have started.
using Play = std::function<RunResult(FrameLoop& loop)>;

// Runs the game on these scenes: the build's first scene, then --scene, then
// `play`; without one, frames until the script ends or the time is up, the
// trace keeping no lines (a `play` finds them as the scenes' start left them).
// Returns the exit code; messages go to standard error, the trace to
// standard output when `echo`.
int runProgram(const Options& options, std::unique_ptr<platform::SceneSource> scenes, bool echo = true,
               const Play& play = {});

// Parses the command line, opens the scenes directory and runs.
int programMain(int argc, const char* const* argv);

} // namespace app

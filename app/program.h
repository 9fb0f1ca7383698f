// The `minigames` program: options, scenes, the frame loop and the script.
#pragma once

#include <memory>

#include "app/options.h"
#include "platform/engine.h"

namespace app {

// Runs the game on these scenes: the build's first scene, then --scene, then
// frames until the script ends or the time is up. Returns the exit code;
// messages go to standard error, the trace to standard output when `echo`.
int runProgram(const Options& options, std::unique_ptr<platform::SceneSource> scenes, bool echo = true);

// Parses the command line, opens the scenes directory and runs.
int programMain(int argc, const char* const* argv);

} // namespace app

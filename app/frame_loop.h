// Steps the engine frame by frame for the program and its scripts, and says
// when the run is over: the time limit has passed, a scene failed to load or
// the player closed the window.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

namespace app {

class CheckedSceneSource;
class FrameHost;

struct RunResult {
    int exitCode = 0;
    std::string message; // for standard error; empty when there is nothing to say
};

class FrameLoop {
  public:
    // `seconds` <= 0: no limit; otherwise the run ends once that much real
    // (unscaled) time has passed. `scenes` (may be null) reports scene faults.
    FrameLoop(platform::Engine& engine, double seconds, const CheckedSceneSource* scenes);

    platform::Engine& engine() { return engine_; }
    // The window that each frame reads its input from and is drawn into
    // (app/window/frame_host.h); none for a headless run.
    void setHost(FrameHost* host) { host_ = host; }
    // Runs one frame unless the run is over; true while it goes on after it.
    bool step();
    // Why the run is over; empty while it goes on.
    const std::optional<RunResult>& over() const { return over_; }

  private:
    void check();
    platform::Engine& engine_;
    double limit_;
    const CheckedSceneSource* scenes_;
    std::optional<RunResult> over_;
    FrameHost* host_ = nullptr;
};

} // namespace app

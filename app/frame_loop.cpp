/*
 * Runs one engine frame a step, between the host's begin and end calls, then checks whether the
 * run is over. The first result stored in over_ stays.
 */
#include "app/frame_loop.h"

#include "app/checked_scene_source.h"
#include "app/window/frame_host.h"

namespace app {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}

FrameLoop::FrameLoop(platform::Engine& engine, double seconds, const CheckedSceneSource* scenes)
    : engine_(engine), limit_(seconds > 0 ? engine.clock().realTime + seconds : 0), scenes_(scenes) {
    // Catches a fault left by scenes loaded before the loop existed.
    check();
}

bool FrameLoop::step() {
    if (over_) return false;
    if (host_ && !host_->beginFrame(engine_)) { // the window was closed: a clean end
        over_ = RunResult{0, {}};
        return false;
    }
    engine_.step();
    if (host_) host_->endFrame(engine_);
    check();
    return !over_;
}

void FrameLoop::check() {
    if (over_) return;
    // A scene fault outranks a time limit reached in the same frame.
    if (scenes_ && scenes_->fault()) {
        over_ = RunResult{2, *scenes_->fault()};
    } else if (limit_ > 0 && engine_.clock().realTime + kTimeEpsilon >= limit_) {
        over_ = RunResult{0, {}};
    }
}

} // namespace app

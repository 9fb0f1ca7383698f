// Stand-in for the delayed-callback timer library: calls a function once, a
// number of seconds of scaled time after it was registered, on behalf of an
// owner component. A timer whose owner is gone (destroyed, or ended with its
// scene) by the time it falls due is dropped without a call; an owner that
// is only disabled or switched off still gets its call. Due timers run in
// the frame's tween stage, in the order they were registered, never in the
// frame that registered them; each call is guarded.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine.h"

namespace platform {

class DelayedTimer : public Service {
  public:
    // The current engine's timers.
    static DelayedTimer& get();
    // Calls `done` once, `seconds` of scaled time from now, while `owner` lives.
    static void after(float seconds, Component& owner, std::function<void()> done);

    // Timers registered and neither run nor dropped.
    int pending() const { return static_cast<int>(timers_.size()); }

    void onTweens() override;
    void onSceneUnloaded() override;

  private:
    struct Timer {
        Handle<Component> owner;
        std::function<void()> done;
        double due;
        long frame;
    };
    std::vector<Timer> timers_;
};

} // namespace platform

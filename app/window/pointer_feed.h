// The mouse as the game's primary pointer and single touch (finger 0).
// Presses, moves and releases are queued as the window system reports them
// and handed to the engine's input once a frame; the input takes at most one
// press or release in each frame, so that even the quickest click is seen
// held for a frame, as a touch on a device is. A release without a press
// (one that began outside the game) is dropped.
#pragma once

#include <vector>

#include "platform/input.h"
#include "platform/math.h"

namespace app::window {

class PointerFeed {
  public:
    void press(platform::Vec2 screen);
    void move(platform::Vec2 screen);
    void release();
    // Ends a press that the window can no longer follow (it lost the focus).
    void cancel();
    bool held() const { return held_; }

    // Hands what came since the last frame to `input`.
    void deliver(platform::InputState& input);

  private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        platform::Vec2 at;
    };
    std::vector<Event> queue_;
    bool held_ = false; // as the window system reports it
};

} // namespace app::window

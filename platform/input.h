// Touches and the primary pointer. Touches injected by scripts, tests or the
// window drive the pointer too: the first finger is mouse button 0.
#pragma once

#include <vector>

#include "platform/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;      // pixels, origin bottom left
    Vec2 deltaPosition; // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
  public:
    // Injection; takes effect at the start of the next frame. Each finger
    // goes down or up at most once a frame: a second press or release waits
    // for the next frame, so that a tap between two frames is seen held for
    // one frame and released in the next, as a touch on a device is.
    void press(Vec2 pixels, int finger = 0);
    void moveTo(Vec2 pixels, int finger = 0);
    void release(int finger = 0);
    // Frame start: applies what was injected since the last frame.
    void beginFrame();

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int i) const;
    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }
    Vec2 pointerPosition() const { return pointer_; }
    Vec2 pointerDelta() const { return pointerDelta_; }
    // Whether the platform reports multi-touch as enabled (on unless set off).
    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

  private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        int finger;
        Vec2 at;
    };
    struct Finger {
        int id;
        Vec2 pos;
    };
    std::vector<Event> events_; // injected since the last frame, in order
    std::vector<Finger> down_;  // fingers down, in the order they went down
    std::vector<Touch> touches_;
    Vec2 pointer_, pointerDelta_, lastPointer_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    bool multiTouch_ = true;
};

// Static reads for game code, on the current engine's input.
struct Input {
    static int touchCount();
    static Touch touch(int i);
    static bool mouseDown(int button);
    static bool mouseHeld(int button);
    static bool mouseUp(int button);
    static Vec3 mousePosition(); // pixels, z = 0
    static bool multiTouchEnabled();
    // "Mouse X" / "Mouse Y": the pointer's movement this frame in pixels times 0.1.
    static float axis(const char* name);
};

} // namespace platform

#include "app/window/pointer_feed.h"

namespace app::window {

void PointerFeed::press(platform::Vec2 at) {
    queue_.push_back({Kind::Press, at});
    held_ = true;
}

void PointerFeed::move(platform::Vec2 at) {
    queue_.push_back({Kind::Move, at});
}

void PointerFeed::release() {
    if (!held_) return;
    queue_.push_back({Kind::Release, {}});
    held_ = false;
}

void PointerFeed::cancel() {
    release();
}

void PointerFeed::deliver(platform::InputState& input) {
    // The engine's input takes at most one press or release of a finger a
    // frame and keeps the rest for later frames, so everything goes in order.
    for (const Event& e : queue_) {
        if (e.kind == Kind::Move)
            input.moveTo(e.at);
        else if (e.kind == Kind::Press)
            input.press(e.at);
        else
            input.release();
    }
    queue_.clear();
}

} // namespace app::window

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
    bool changed = false; // one press or release a frame; the next waits
    std::size_t done = 0;
    for (; done < queue_.size(); ++done) {
        const Event& e = queue_[done];
        if (e.kind == Kind::Move) {
            input.moveTo(e.at);
            continue;
        }
        if (changed) break;
        changed = true;
        if (e.kind == Kind::Press) {
            input.press(e.at);
            delivered_ = true;
        } else {
            if (delivered_) input.release();
            delivered_ = false;
        }
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(done));
}

} // namespace app::window

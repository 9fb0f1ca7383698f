#include "platform/input.h"

#include <algorithm>
#include <string_view>

#include "platform/engine.h"

namespace platform {

void InputState::press(Vec2 p, int finger) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](auto& f) { return f.id == finger; });
    if (it == pending_.end())
        pending_.push_back({finger, p, true});
    else
        *it = {finger, p, true};
    if (finger == 0) pointerPressedSinceFrame_ = true;
}

void InputState::moveTo(Vec2 p, int finger) {
    for (auto& f : pending_)
        if (f.id == finger) f.pos = p;
    if (finger == 0 && pending_.empty()) pointer_ = p; // hover moves the pointer too
}

void InputState::release(int finger) {
    for (auto& f : pending_)
        if (f.id == finger) f.down = false;
    if (finger == 0) pointerReleasedSinceFrame_ = true;
}

void InputState::beginFrame() {
    touches_.clear();
    // Fingers that were down last frame and still are, or ended.
    for (auto& prev : previous_) {
        auto it = std::find_if(pending_.begin(), pending_.end(), [&](auto& f) { return f.id == prev.id; });
        Touch t;
        t.fingerId = prev.id;
        if (it == pending_.end() || !it->down) {
            t.position = it == pending_.end() ? prev.pos : it->pos;
            t.deltaPosition = t.position - prev.pos;
            t.phase = TouchPhase::Ended;
        } else {
            t.position = it->pos;
            t.deltaPosition = it->pos - prev.pos;
            t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches_.push_back(t);
    }
    for (auto& f : pending_) {
        bool known = std::any_of(previous_.begin(), previous_.end(), [&](auto& p) { return p.id == f.id; });
        if (!known && f.down) touches_.push_back({f.id, f.pos, {}, TouchPhase::Began});
    }
    std::erase_if(pending_, [](auto& f) { return !f.down; });
    previous_ = pending_;

    // The primary pointer follows finger 0.
    bool held = std::any_of(pending_.begin(), pending_.end(), [](auto& f) { return f.id == 0; });
    for (auto& f : pending_)
        if (f.id == 0) pointer_ = f.pos;
    for (auto& t : touches_)
        if (t.fingerId == 0 && t.phase == TouchPhase::Ended) pointer_ = t.position;
    pointerDown_ = pointerPressedSinceFrame_;
    pointerUp_ = pointerReleasedSinceFrame_;
    pointerHeld_ = held || pointerDown_;
    if (pointerUp_ && !held) pointerHeld_ = false;
    pointerDelta_ = pointer_ - lastPointer_;
    lastPointer_ = pointer_;
    pointerPressedSinceFrame_ = pointerReleasedSinceFrame_ = false;
}

const Touch& InputState::touch(int i) const {
    if (i < 0 || i >= touchCount())
        throw MissingObject("touch " + std::to_string(i) + " (there are " + std::to_string(touchCount()) +
                            ")");
    return touches_[static_cast<std::size_t>(i)];
}

int Input::touchCount() {
    return Engine::current().input().touchCount();
}
Touch Input::touch(int i) {
    return Engine::current().input().touch(i);
}
bool Input::mouseDown(int b) {
    return b == 0 && Engine::current().input().pointerDown();
}
bool Input::mouseHeld(int b) {
    return b == 0 && Engine::current().input().pointerHeld();
}
bool Input::mouseUp(int b) {
    return b == 0 && Engine::current().input().pointerUp();
}
Vec3 Input::mousePosition() {
    Vec2 p = Engine::current().input().pointerPosition();
    return {p.x, p.y, 0};
}
float Input::axis(const char* name) {
    std::string_view n(name);
    Vec2 d = Engine::current().input().pointerDelta();
    if (n == "Mouse X") return d.x * 0.1f;
    if (n == "Mouse Y") return d.y * 0.1f;
    return 0;
}

} // namespace platform

/*
 * Turns queued presses, moves and releases into one picture per frame of the touches and of a
 * primary pointer. The injection calls only append events; beginFrame applies them in order to the
 * fingers that are down, then compares that list with its earlier copy to give the touches their
 * phases. Readers see that result until the next beginFrame. The static forms at the end forward
 * to the current engine's input.
 */
#include "platform/input.h"

#include <algorithm>
#include <string_view>

#include "platform/engine.h"

namespace platform {

void InputState::press(Vec2 p, int finger) {
    events_.push_back({Kind::Press, finger, p});
}

void InputState::moveTo(Vec2 p, int finger) {
    events_.push_back({Kind::Move, finger, p});
}

void InputState::release(int finger) {
    // The position is a filler: beginFrame ends the touch at the finger's last known place.
    events_.push_back({Kind::Release, finger, {}});
}

void InputState::beginFrame() {
    const std::vector<Finger> before = down_;
    std::vector<Finger> ended;
    std::vector<int> changed, waiting; // fingers that went down or up; fingers whose events wait
    std::vector<Event> later;
    auto has = [](const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); };
    for (const Event& e : events_) {
        auto it = std::find_if(down_.begin(), down_.end(), [&](auto& f) { return f.id == e.finger; });
        bool isDown = it != down_.end();
        // A press of a finger already down, or a release of one that is up, is no transition.
        bool transition = (e.kind == Kind::Press && !isDown) || (e.kind == Kind::Release && isDown);
        // When finger 0's press and release are queued together, the press is applied and noted in
        // changed, so the release waits. Later events of that finger wait too, even moves, or they
        // would overtake the release.
        if (has(waiting, e.finger) || (transition && has(changed, e.finger))) {
            if (!has(waiting, e.finger)) waiting.push_back(e.finger);
            later.push_back(e);
            continue;
        }
        if (transition) changed.push_back(e.finger);
        if (e.kind == Kind::Release) {
            if (isDown) {
                ended.push_back(*it);
                down_.erase(it);
            }
        } else if (isDown) {
            it->pos = e.at; // a move, or a press of a finger already down
        } else if (e.kind == Kind::Press) {
            down_.push_back({e.finger, e.at});
        } else if (e.finger == 0) {
            pointer_ = e.at; // hover moves the pointer
        }
    }
    events_ = std::move(later);

    auto find = [](const std::vector<Finger>& v, int id) {
        auto it = std::find_if(v.begin(), v.end(), [&](auto& f) { return f.id == id; });
        return it == v.end() ? nullptr : &*it;
    };
    touches_.clear();
    for (const Finger& prev : before) {
        const Finger* now = find(down_, prev.id);
        Touch t;
        t.fingerId = prev.id;
        // A finger that left down_ cannot go down again in the same frame, so it is in ended and
        // this find is not null.
        t.position = now ? now->pos : find(ended, prev.id)->pos;
        t.deltaPosition = t.position - prev.pos;
        t.phase = !now ? TouchPhase::Ended
                       : (t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved);
        touches_.push_back(t);
    }
    for (const Finger& f : down_)
        if (!find(before, f.id)) touches_.push_back({f.id, f.pos, {}, TouchPhase::Began});

    // The primary pointer follows finger 0.
    const Finger* primary = find(down_, 0);
    const Finger* lifted = find(ended, 0);
    if (primary) pointer_ = primary->pos;
    if (lifted) pointer_ = lifted->pos;
    pointerDown_ = primary && !find(before, 0);
    pointerUp_ = lifted != nullptr;
    pointerHeld_ = primary != nullptr;
    // Measured from last frame's pointer, so a press at a new spot counts as movement, although
    // its touch begins with a zero delta.
    pointerDelta_ = pointer_ - lastPointer_;
    lastPointer_ = pointer_;
}

const Touch& InputState::touch(int i) const {
    if (i < 0 || i >= touchCount())
        throw MissingObject("touch " + std::to_string(i) + " (there are " + std::to_string(touchCount()) +
                            ")");
    // The reference holds until the next beginFrame, which rebuilds the list; Input::touch hands
    // out a copy.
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
bool Input::multiTouchEnabled() {
    return Engine::current().input().multiTouchEnabled();
}
float Input::axis(const char* name) {
    std::string_view n(name);
    Vec2 d = Engine::current().input().pointerDelta();
    // A pointer moving from x 100 to x 140 in one frame gives about 4.
    if (n == "Mouse X") return d.x * 0.1f;
    if (n == "Mouse Y") return d.y * 0.1f;
    return 0;
}

} // namespace platform

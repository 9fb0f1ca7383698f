/*
 * Owns the tweens and moves them on once per tween stage. For each running tween, update() calls
 * advance(), which uses up the delay, lets start() read the start value, counts plays and has
 * apply() write the value; the callbacks come last. Callbacks may make or kill tweens, so nothing
 * is erased during an update: tweens are marked `ended`, `dirty_` records that some were, and
 * compact() sweeps them out afterwards. The list keeps the order of making, which decides whose
 * write to a shared property stands.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>

namespace platform {

namespace {

// Summed frame times can fall just short of a delay or duration; this keeps such a tween from
// needing one more frame.
constexpr double kEpsilon = 1e-6;
constexpr unsigned kAllAxes = 7;

float& axis(Vec3& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// Takes the axes set in the mask from `value` and the others from `current`: mask 2 replaces y
// alone.
Vec3 merge(Vec3 current, Vec3 value, unsigned axes) {
    for (int i = 0; i < 3; ++i)
        if (axes & (1u << i)) axis(current, i) = axis(value, i);
    return current;
}

Vec3 read(const TweenState& s) {
    // Alpha and Float tweens have no scene object, so they must return before the transform is
    // fetched.
    if (s.property == TweenProperty::Alpha) return {s.colour->a, 0, 0};
    if (s.property == TweenProperty::Float) return {s.get(), 0, 0};
    const Transform& t = s.object->transform();
    switch (s.property) {
    case TweenProperty::Position:
        return t.position();
    case TweenProperty::LocalPosition:
        return t.localPosition();
    case TweenProperty::Rotation:
        return t.eulerAngles();
    case TweenProperty::LocalRotation:
        return t.localEulerAngles();
    case TweenProperty::Scale:
        return t.localScale();
    case TweenProperty::Path:
        return s.pathLocal ? t.localPosition() : t.position();
    default:
        return {};
    }
}

// Finds the point at a share of the path's whole length, which gives the even speed. With lengths
// {0, 3, 7} and progress 0.5, d is 3.5, i is 2 and the point lies (3.5 - 3) / 4 = 0.125 into the
// second segment. The clamp keeps an overshooting ease on the path.
Vec3 pointAlong(const TweenPathPoints& p, float progress) {
    if (p.points.size() < 2 || p.along.back() <= 0) return p.points.back();
    float d = std::clamp(progress, 0.0f, 1.0f) * p.along.back();
    auto it = std::upper_bound(p.along.begin(), p.along.end(), d);
    if (it == p.along.end()) return p.points.back();
    std::size_t i = static_cast<std::size_t>(it - p.along.begin()); // d lies between point i - 1 and i
    float span = p.along[i] - p.along[i - 1];
    return lerp(p.points[i - 1], p.points[i], span > 0 ? (d - p.along[i - 1]) / span : 1.0f);
}

// Runs a callback guarded; the slot is emptied while it runs so that the
// callback may replace it.
void call(std::function<void()>& slot, const char* what) {
    if (!slot) return;
    auto f = std::move(slot);
    slot = nullptr;
    if (Engine* e = Engine::tryCurrent())
        e->guard(nullptr, what, f);
    else
        f();
    // Put back for the next run, as a kept tween can complete many times, unless the callback has
    // set a successor.
    if (!slot) slot = std::move(f);
}

} // namespace

Tween TweenSystem::add(std::shared_ptr<TweenState> state) {
    tweens_.push_back(state);
    return Tween(state);
}

void TweenSystem::onTweens() {
    update(Engine::current().clock().delta);
}

void TweenSystem::update(float dt) {
    updating_ = true;
    const std::size_t count = tweens_.size(); // tweens made in this stage wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& s = *tweens_[i];
        if (s.ended) continue;
        // Must come before anything that uses the target, whose pointer is no longer valid once
        // `alive` is false.
        if (s.life && !s.life->alive) {
            s.ended = true;
            dirty_ = true;
            continue;
        }
        if (s.paused || s.completed) continue;
        std::shared_ptr<TweenState> hold = tweens_[i]; // callbacks may kill it
        advance(s, dt);
    }
    updating_ = false;
    // Works only after updating_ is cleared; until then compact() returns at once.
    compact();
}

void TweenSystem::start(TweenState& s) {
    s.started = true;
    s.from = read(s);
    // The rotation itself is kept beside its Euler angles, so a Fast turn sets out from, and
    // rewinds to, the rotation that was read.
    if (s.property == TweenProperty::Rotation || s.property == TweenProperty::LocalRotation)
        s.fromRotation = s.property == TweenProperty::Rotation ? s.object->transform().rotation()
                                                               : s.object->transform().localRotation();
    if (s.property == TweenProperty::Path) {
        auto p = std::make_shared<TweenPathPoints>();
        p->points.push_back(s.from);
        // Relative waypoints are each measured from the start point, not from the waypoint before.
        for (Vec3 w : s.waypoints)
            p->points.push_back(s.relative ? s.from + w : w);
        p->along.push_back(0);
        // along[i] is the path length from the start to point i.
        for (std::size_t i = 1; i < p->points.size(); ++i)
            p->along.push_back(p->along.back() + distance(p->points[i - 1], p->points[i]));
        s.to = p->points.back();
        s.path = std::move(p);
        return;
    }
    // Axes outside the mask get their start value as the end, so their difference is 0 and
    // Incremental loops add nothing to them.
    s.to = merge(s.from, s.relative ? s.from + s.end : s.end, s.axes);
}

void TweenSystem::apply(TweenState& s, float progress) {
    // The end itself is written exactly; on the way an ease may overshoot.
    const bool atEnd = progress >= 1;
    const float e = applyEase(s.ease, progress);
    // Each finished play shifts the whole range by one step: from 0 to 20, the third play has loop
    // = 2 and runs from 40 to 60.
    const Vec3 offset =
        s.loopType == LoopType::Incremental ? (s.to - s.from) * static_cast<float>(s.loop) : Vec3{};
    const Vec3 value = (atEnd ? s.to : lerp(s.from, s.to, e)) + offset;
    Transform* t = s.object ? &s.object->transform() : nullptr;
    switch (s.property) {
    case TweenProperty::Position:
        // A partial tween reads the other axes afresh at each write, so other code or tweens can
        // move them meanwhile.
        t->setPosition(s.axes == kAllAxes ? value : merge(t->position(), value, s.axes));
        break;
    case TweenProperty::LocalPosition:
        t->setLocalPosition(s.axes == kAllAxes ? value : merge(t->localPosition(), value, s.axes));
        break;
    case TweenProperty::Scale:
        t->setLocalScale(s.axes == kAllAxes ? value : merge(t->localScale(), value, s.axes));
        break;
    case TweenProperty::Rotation:
    case TweenProperty::LocalRotation: {
        Quat q;
        if (s.rotateMode == RotateMode::FullTurn) {
            // Interpolating the angles instead of the rotations keeps whole turns, which a
            // quaternion can't tell apart.
            q = Quat::euler(value);
        } else {
            Quat a = s.loop > 0 && s.loopType == LoopType::Incremental ? Quat::euler(s.from + offset)
                                                                       : s.fromRotation;
            Quat b = Quat::euler(s.to + offset);
            q = atEnd ? b : slerp(a, b, e);
        }
        if (s.property == TweenProperty::Rotation)
            t->setRotation(q);
        else
            t->setLocalRotation(q);
        break;
    }
    case TweenProperty::Path: {
        Vec3 p = (atEnd ? s.to : pointAlong(*s.path, e)) + offset;
        if (s.pathLocal)
            t->setLocalPosition(p);
        else
            t->setPosition(p);
        break;
    }
    case TweenProperty::Alpha:
        s.colour->a = value.x;
        break;
    case TweenProperty::Float:
        s.set(value.x);
        break;
    }
}

void TweenSystem::advance(TweenState& s, double dt) {
    if (!s.started) {
        s.delayElapsed += dt;
        if (s.delayElapsed + kEpsilon < s.delay) return;
        // Only the time beyond the delay counts: with a delay of 0.5 and frames of 0.3, the second
        // frame starts the tween with 0.1.
        dt = std::max(0.0, s.delayElapsed - s.delay);
        start(s);
    }
    s.elapsed += dt;
    const bool endless = s.loops < 0;
    const int plays = std::max(s.loops, 1);
    bool done = false;
    // One long frame may cover several plays: with duration 1, three loops and 2.5 elapsed, it
    // ends at loop = 2 with 0.5 left, halfway through the last play.
    while (s.elapsed + kEpsilon >= s.duration) {
        if (!endless && s.loop + 1 >= plays) {
            done = true;
            break;
        }
        s.elapsed = std::max(0.0, s.elapsed - s.duration);
        ++s.loop;
        if (s.duration <= 0) break; // a 0 s endless tween plays once per update
    }
    // A zero duration goes straight to 1, which also avoids dividing by it.
    float progress = done || s.duration <= 0 ? 1.0f : static_cast<float>(s.elapsed / s.duration);
    // Odd plays run backwards, so two Yoyo plays finish at the start value.
    if (s.loopType == LoopType::Yoyo && s.loop % 2 == 1) progress = 1 - progress;
    apply(s, progress);
    // The state is settled before the callbacks run, so a restart() from onComplete on a kept
    // tween isn't overwritten afterwards.
    if (done) {
        s.elapsed = s.duration;
        s.completed = true;
        if (!s.keep) {
            s.ended = true;
            dirty_ = true;
        }
    }
    call(s.onUpdate, "tween onUpdate");
    if (done) call(s.onComplete, "tween onComplete");
}

void TweenSystem::rewind(TweenState& s) {
    // A tween that never started has no start value to write back, and one whose target is gone
    // has nowhere to write it.
    if (s.started && !(s.life && !s.life->alive)) {
        // Cleared before apply(), which would otherwise add the Incremental offset of the last
        // play.
        s.loop = 0;
        apply(s, 0);
    }
    s.loop = 0;
    s.elapsed = 0;
    s.delayElapsed = 0;
    s.completed = false;
    s.paused = true;
}

template <class Match> int TweenSystem::forEachLive(Match match, const std::function<void(TweenState&)>& f) {
    int n = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenState& s = *tweens_[i];
        if (s.ended || !match(s)) continue;
        f(s);
        ++n;
    }
    return n;
}

// Outside an update compact() drops the list's reference at once, so the caller must hold its own
// if it goes on using the state.
void TweenSystem::kill(TweenState& s) {
    s.ended = true;
    dirty_ = true;
    compact();
}

int TweenSystem::kill(std::string_view id) {
    int n =
        forEachLive([&](const TweenState& s) { return s.id == id; }, [](TweenState& s) { s.ended = true; });
    dirty_ = dirty_ || n > 0;
    if (!updating_) compact();
    return n;
}

int TweenSystem::kill(const void* key) {
    // A null key matches nothing, so tweens without a target aren't swept up.
    int n = forEachLive([&](const TweenState& s) { return key && s.key == key; },
                        [](TweenState& s) { s.ended = true; });
    dirty_ = dirty_ || n > 0;
    if (!updating_) compact();
    return n;
}

// The count includes tweens already in the wanted state and kept ones that have completed.
int TweenSystem::setPaused(std::string_view id, bool paused) {
    return forEachLive([&](const TweenState& s) { return s.id == id; },
                       [&](TweenState& s) { s.paused = paused; });
}

int TweenSystem::setPaused(const void* key, bool paused) {
    return forEachLive([&](const TweenState& s) { return key && s.key == key; },
                       [&](TweenState& s) { s.paused = paused; });
}

bool TweenSystem::any(std::string_view id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](auto& s) { return !s->ended && !s->completed && s->id == id; });
}

bool TweenSystem::any(const void* key) const {
    return key && std::any_of(tweens_.begin(), tweens_.end(),
                              [&](auto& s) { return !s->ended && !s->completed && s->key == key; });
}

std::size_t TweenSystem::liveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& s) { return !s->ended; }));
}

// Ends the tweens of destroyed targets now instead of at the next update, so that what their
// states hold is released. During an update the sweep waits for its end.
void TweenSystem::onSceneUnloaded() {
    for (auto& s : tweens_)
        if (s->life && !s->life->alive) s->ended = true;
    dirty_ = true;
    if (!updating_) compact();
}

void TweenSystem::compact() {
    if (!dirty_ || updating_) return;
    dirty_ = false;
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->ended; });
}

// Looked up on each call, so it follows whichever engine is current.
TweenSystem& tweenSystem() {
    return Engine::current().service<TweenSystem>();
}

} // namespace platform

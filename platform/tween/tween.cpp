/*
 * Implements the Tween handle and the functions that make and control tweens. A maker fills a
 * TweenState with target, end value, axes and duration, and hands it to the tween system, which
 * owns it from then on; the handle refers to it only weakly. Settings are plain writes into that
 * state, which the system reads at its next updates, so a chain such as
 * moveTo(...).delay(...).loops(...) is complete before the tween first runs. Kill, rewind and the
 * control by id or target go through the system, because they touch its list or write the value.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/scene_object.h"
#include "platform/tween/tween_system.h"

namespace platform {

// ---- the handle ---------------------------------------------------------------------

std::shared_ptr<TweenState> Tween::live() const {
    // An ended state can still be locked while the system has yet to remove it or someone else
    // holds it, so the flag is tested as well as the pointer.
    auto s = state_.lock();
    return s && !s->ended ? s : nullptr;
}

// As with the other settings, an ended tween ignores the call and the handle is still returned, so
// a chain may go on. The ease is read at every update, so a change takes effect in mid-run.
Tween& Tween::ease(Ease e) {
    if (auto s = live()) s->ease = e;
    return *this;
}

Tween& Tween::delay(float seconds) {
    if (auto s = live()) s->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    if (auto s = live()) {
        // Stored as given; advance() takes any negative count as endless and 0 as one play.
        s->loops = count;
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::relative(bool on) {
    // Read only when the tween starts; a change after that has no effect on the end value already
    // worked out.
    if (auto s = live()) s->relative = on;
    return *this;
}

Tween& Tween::id(std::string id) {
    if (auto s = live()) s->id = std::move(id);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> f) {
    if (auto s = live()) s->onComplete = std::move(f);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> f) {
    if (auto s = live()) s->onUpdate = std::move(f);
    return *this;
}

Tween& Tween::keepAfterCompletion() {
    if (auto s = live()) s->keep = true;
    return *this;
}

void Tween::pause() {
    if (auto s = live()) s->paused = true;
}

void Tween::play() {
    // A completed tween stays as it is here; it has to be rewound or restarted to run again.
    if (auto s = live(); s && !s->completed) s->paused = false;
}

void Tween::kill() {
    if (auto s = live()) tweenSystem().kill(*s);
}

void Tween::rewind() {
    if (auto s = live()) tweenSystem().rewind(*s);
}

void Tween::restart() {
    if (auto s = live()) {
        // rewind() leaves the tween paused and clears its completed flag, so the pause must be
        // lifted after it, not before.
        tweenSystem().rewind(*s);
        s->paused = false;
    }
}

bool Tween::active() const {
    return live() != nullptr;
}

bool Tween::playing() const {
    auto s = live();
    return s && !s->paused && !s->completed;
}

bool Tween::completed() const {
    auto s = live();
    return s && s->completed;
}

// ---- making tweens ------------------------------------------------------------------

namespace {

// One bit per axis: 1 for x, 2 for y, 4 for z.
constexpr unsigned kXYZ = 7;

// What all tweens of a scene object share. `life` lets the system notice that the object is gone
// before it uses the raw `object` pointer, and `key` is the address by which control by target
// finds the tween. A negative duration becomes 0.
std::shared_ptr<TweenState> transformState(SceneObject& o, TweenProperty property, Vec3 end, unsigned axes,
                                           float seconds) {
    auto s = std::make_shared<TweenState>();
    s->property = property;
    s->axes = axes;
    s->life = o.handle().life();
    s->key = &o;
    s->object = &o;
    s->end = end;
    s->duration = std::max(0.0f, seconds);
    return s;
}

Tween transformTween(SceneObject& o, TweenProperty property, Vec3 end, unsigned axes, float seconds) {
    return tweenSystem().add(transformState(o, property, end, axes, seconds));
}

Tween rotationTween(SceneObject& o, TweenProperty property, Vec3 euler, float seconds, RotateMode mode) {
    auto s = transformState(o, property, euler, kXYZ, seconds);
    s->rotateMode = mode;
    return tweenSystem().add(std::move(s));
}

// A one-axis tween of a position or scale: axis 0 is x, 1 y, 2 z.
Tween axisTween(SceneObject& o, TweenProperty property, int axis, float to, float seconds) {
    Vec3 end{};
    (axis == 0 ? end.x : axis == 1 ? end.y : end.z) = to;
    // For axis 1 the mask is 1 << 1 = 2, so only y is taken from `end`; the zeros in x and z are
    // never written.
    return transformTween(o, property, end, 1u << axis, seconds);
}

// State for a single number, carried in x. Without an owner neither `life` nor `key` is set, so no
// destroyed component will end the tween, and whatever it reads and writes must outlive it.
std::shared_ptr<TweenState> ownedState(TweenProperty property, float to, float seconds,
                                       const Handle<Component>& owner) {
    auto s = std::make_shared<TweenState>();
    s->property = property;
    s->end = {to, 0, 0};
    s->axes = 1; // x alone
    s->duration = std::max(0.0f, seconds);
    if (owner) {
        s->life = owner.life();
        s->key = owner.get();
    }
    return s;
}

} // namespace

Tween moveTo(SceneObject& o, Vec3 to, float s) {
    return transformTween(o, TweenProperty::Position, to, kXYZ, s);
}
Tween moveX(SceneObject& o, float to, float s) {
    return axisTween(o, TweenProperty::Position, 0, to, s);
}
Tween moveY(SceneObject& o, float to, float s) {
    return axisTween(o, TweenProperty::Position, 1, to, s);
}
Tween moveZ(SceneObject& o, float to, float s) {
    return axisTween(o, TweenProperty::Position, 2, to, s);
}

Tween localMoveTo(SceneObject& o, Vec3 to, float s) {
    return transformTween(o, TweenProperty::LocalPosition, to, kXYZ, s);
}
Tween localMoveX(SceneObject& o, float to, float s) {
    return axisTween(o, TweenProperty::LocalPosition, 0, to, s);
}
Tween localMoveY(SceneObject& o, float to, float s) {
    return axisTween(o, TweenProperty::LocalPosition, 1, to, s);
}
Tween localMoveZ(SceneObject& o, float to, float s) {
    return axisTween(o, TweenProperty::LocalPosition, 2, to, s);
}

Tween rotateTo(SceneObject& o, Vec3 euler, float s, RotateMode mode) {
    return rotationTween(o, TweenProperty::Rotation, euler, s, mode);
}
Tween localRotateTo(SceneObject& o, Vec3 euler, float s, RotateMode mode) {
    return rotationTween(o, TweenProperty::LocalRotation, euler, s, mode);
}

Tween scaleTo(SceneObject& o, Vec3 to, float s) {
    return transformTween(o, TweenProperty::Scale, to, kXYZ, s);
}
Tween scaleTo(SceneObject& o, float uniform, float s) {
    return transformTween(o, TweenProperty::Scale, {uniform, uniform, uniform}, kXYZ, s);
}
Tween scaleX(SceneObject& o, float to, float s) {
    return axisTween(o, TweenProperty::Scale, 0, to, s);
}
Tween scaleY(SceneObject& o, float to, float s) {
    return axisTween(o, TweenProperty::Scale, 1, to, s);
}
Tween scaleZ(SceneObject& o, float to, float s) {
    return axisTween(o, TweenProperty::Scale, 2, to, s);
}

// The end value stays empty because the system works out the path from the waypoints when the
// tween starts. With no waypoints the path is the start point alone: the object stays there while
// the tween runs its time.
Tween moveAlongPath(SceneObject& o, std::vector<Vec3> points, float s, bool local) {
    auto state = transformState(o, TweenProperty::Path, {}, kXYZ, s);
    state->waypoints = std::move(points);
    state->pathLocal = local;
    return tweenSystem().add(std::move(state));
}

Tween fadeTo(Color& colour, float alpha, float seconds, Handle<Component> owner) {
    auto s = ownedState(TweenProperty::Alpha, alpha, seconds, owner);
    s->colour = &colour;
    // With no owner the colour's own address serves as the key.
    if (!s->key) s->key = &colour;
    return tweenSystem().add(std::move(s));
}

// `get` is called once, when the tween starts; `set` is called at every update that moves the
// tween and when a started one is rewound.
Tween tweenFloat(std::function<float()> get, std::function<void(float)> set, float to, float seconds,
                 Handle<Component> owner) {
    auto s = ownedState(TweenProperty::Float, to, seconds, owner);
    s->get = std::move(get);
    s->set = std::move(set);
    return tweenSystem().add(std::move(s));
}

// ---- control ------------------------------------------------------------------------

int killTweens(std::string_view id) {
    return tweenSystem().kill(id);
}
// Compares the object's address with each tween's key. A fade owned by a component is keyed by
// that component, so it isn't found through the object.
int killTweens(const SceneObject& target) {
    return tweenSystem().kill(&target);
}
int pauseTweens(std::string_view id) {
    return tweenSystem().setPaused(id, true);
}
int pauseTweens(const SceneObject& target) {
    return tweenSystem().setPaused(&target, true);
}
// Only lifts the pause; a kept tween that has completed is counted but doesn't run again.
int playTweens(std::string_view id) {
    return tweenSystem().setPaused(id, false);
}
int playTweens(const SceneObject& target) {
    return tweenSystem().setPaused(&target, false);
}
bool isTweening(std::string_view id) {
    return tweenSystem().any(id);
}
bool isTweening(const SceneObject& target) {
    return tweenSystem().any(&target);
}

} // namespace platform

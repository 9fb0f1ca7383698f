// Tweens: a property of a scene object (or any float or colour) moved from
// its current value to an end value over some seconds of scaled time.
//
//   moveTo(cam, {0, 142, 4.7f}, 1).ease(Ease::Linear).onComplete([this] { Next(); });
//   localRotateTo(wheel, {0, 20, 0}, 2).relative().ease(Ease::Linear)
//       .loops(-1, LoopType::Incremental).id("WheelTurn");
//
// Rules every tween follows:
// - The tween system updates tweens in the engine's tween stage, with the
//   frame's scaled time, in the order they were made; several tweens on one
//   property all run, so the newest writes last. A tween made before the
//   tween stage of a frame first runs in that stage (advancing by that
//   frame's time); one made during the stage (in a callback) first runs in
//   the next frame's.
// - The start value is read when the tween starts, that is in its first
//   update after its delay; a relative tween's end value is the start value
//   plus the given amount. Time left over from the delay goes into the tween.
// - A 0 s tween jumps to its end value and completes at its first update.
// - A one-axis tween writes only its axis; the other two keep whatever they
//   hold at each update.
// - Without .ease() a tween runs with kDefaultEase (ease-out quadratic).
// - Loops: loops(n) plays n times (-1: without end; 0 counts as 1).
//   Restart begins every play from the start value, Incremental begins each
//   play where the last one ended, Yoyo plays forth, then back, and so on.
//   The completion callback runs once, after the last play; an endless tween
//   never completes.
// - A tween whose target (the object, or the component owning a colour) is
//   destroyed ends quietly: no further update and no completion callback.
// - Killing a tween ends it at once where it stands, without its callback.
// - Callbacks are guarded: an error in one logs a line and the rest go on.
//
// Tween is a small value that refers to a tween; one that has ended (completed
// or killed) is inert: its settings and controls do nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/tween/ease.h"

namespace platform {

class SceneObject;
class Component;
struct TweenState;

enum class LoopType { Restart, Incremental, Yoyo };

// Fast: the shortest way to the end rotation. FullTurn: each Euler angle goes
// from its start value to the end value as written, so 0 to 720 turns twice.
enum class RotateMode { Fast, FullTurn };

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& ease(Ease e);
    Tween& delay(float seconds);
    Tween& loops(int count, LoopType type = LoopType::Restart);
    Tween& relative(bool on = true);
    Tween& id(std::string id);
    Tween& onComplete(std::function<void()> f);
    // After every update that wrote the value.
    Tween& onUpdate(std::function<void()> f);
    // The tween stays after its last play, completed, so that it can be
    // rewound and restarted (scene-authored tweens).
    Tween& keepAfterCompletion();

    void pause();
    void play();
    void kill();
    // Back to the start value (when the tween has started) and the start of
    // its delay, paused. The start value read at the first start is kept.
    void rewind();
    // Rewinds and plays.
    void restart();

    // Not ended: playing, paused or (kept) completed.
    bool active() const;
    bool playing() const;
    // A kept tween after its last play.
    bool completed() const;

    // The tween's state while it has not ended (for the tween module).
    std::shared_ptr<TweenState> live() const;

  private:
    std::weak_ptr<TweenState> state_;
};

// World and local position.
Tween moveTo(SceneObject& target, Vec3 to, float seconds);
Tween moveX(SceneObject& target, float to, float seconds);
Tween moveY(SceneObject& target, float to, float seconds);
Tween moveZ(SceneObject& target, float to, float seconds);
Tween localMoveTo(SceneObject& target, Vec3 to, float seconds);
Tween localMoveX(SceneObject& target, float to, float seconds);
Tween localMoveY(SceneObject& target, float to, float seconds);
Tween localMoveZ(SceneObject& target, float to, float seconds);
// World and local rotation to Euler angles in degrees.
Tween rotateTo(SceneObject& target, Vec3 euler, float seconds, RotateMode mode = RotateMode::Fast);
Tween localRotateTo(SceneObject& target, Vec3 euler, float seconds, RotateMode mode = RotateMode::Fast);
// Local scale.
Tween scaleTo(SceneObject& target, Vec3 to, float seconds);
Tween scaleTo(SceneObject& target, float uniform, float seconds);
Tween scaleX(SceneObject& target, float to, float seconds);
Tween scaleY(SceneObject& target, float to, float seconds);
Tween scaleZ(SceneObject& target, float to, float seconds);
// Along straight segments from the start position through each point, at an
// even speed; in world or local space.
Tween moveAlongPath(SceneObject& target, std::vector<Vec3> points, float seconds, bool local = false);
// The alpha of a colour. `owner` is what holds the colour: the tween ends
// quietly when it is destroyed, and it is the tween's target.
Tween fadeTo(Color& colour, float alpha, float seconds, Handle<Component> owner = {});
// Any float, read and written through the two functions.
Tween tweenFloat(std::function<float()> get, std::function<void(float)> set, float to, float seconds,
                 Handle<Component> owner = {});

// Control by id or by target object (the tweens of its transform). Each
// returns how many tweens it touched.
int killTweens(std::string_view id);
int killTweens(const SceneObject& target);
int pauseTweens(std::string_view id);
int pauseTweens(const SceneObject& target);
int playTweens(std::string_view id);
int playTweens(const SceneObject& target);
// Whether a tween with this id or target is running or paused.
bool isTweening(std::string_view id);
bool isTweening(const SceneObject& target);

} // namespace platform

// The tween system: every live tween, updated in the engine's tween stage.
// Game code makes tweens through the free functions of tween.h; this header
// is for the tween module itself, the scene-authored tween components and
// tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/tween/tween.h"

namespace platform {

// What a tween writes.
enum class TweenProperty { Position, LocalPosition, Rotation, LocalRotation, Scale, Path, Alpha, Float };

struct TweenPathPoints {
    std::vector<Vec3> points; // the start position first
    std::vector<float> along; // distance from the start to each point
};

struct TweenState {
    TweenProperty property = TweenProperty::Position;
    unsigned axes = 7; // bit 0: x, 1: y, 2: z (positions and scale)
    RotateMode rotateMode = RotateMode::Fast;

    // Target: liveness, identity for control by target, and what to write.
    std::shared_ptr<Life> life; // null: lives until killed
    const void* key = nullptr;
    SceneObject* object = nullptr;
    Color* colour = nullptr;
    std::function<float()> get;
    std::function<void(float)> set;
    std::shared_ptr<void> keepAlive;
    std::shared_ptr<TweenPathPoints> path;
    bool pathLocal = false;

    // Values: Vec3 for transforms (Euler degrees for rotations), x alone for
    // one number. `end` is the end value as given (the amount when relative).
    Vec3 end{}, from{}, to{};
    Quat fromRotation{};
    std::vector<Vec3> waypoints; // a path's points as given

    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1; // below 0: without end
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool keep = false;
    std::string id;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // Progress.
    double delayElapsed = 0;
    double elapsed = 0; // within the current play
    int loop = 0;       // index of the current play
    bool started = false;
    bool paused = false;
    bool completed = false;
    bool ended = false;
};

class TweenSystem : public Service {
  public:
    // Registers a tween; it first runs at the next tween stage.
    Tween add(std::shared_ptr<TweenState> state);
    // One tween stage: advances every live tween by `dt` scaled seconds.
    void update(float dt);

    void kill(TweenState& s);
    int kill(std::string_view id);
    int kill(const void* key);
    int setPaused(std::string_view id, bool paused);
    int setPaused(const void* key, bool paused);
    bool any(std::string_view id) const;
    bool any(const void* key) const;
    // Tweens not yet ended.
    std::size_t liveCount() const;

    // Puts a started tween's value at the start of its first play.
    void rewind(TweenState& s);

    void onTweens() override;
    void onSceneUnloaded() override;

  private:
    template <class Match> int forEachLive(Match match, const std::function<void(TweenState&)>& f);
    void advance(TweenState& s, double dt);
    void start(TweenState& s);
    void apply(TweenState& s, float progress);
    void compact();

    std::vector<std::shared_ptr<TweenState>> tweens_; // in the order they were made
    bool updating_ = false;
    bool dirty_ = false; // some tween has ended since the last compaction
};

TweenSystem& tweenSystem();

} // namespace platform

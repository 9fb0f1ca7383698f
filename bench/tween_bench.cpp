// The cost of one tween stage with 10,000 live tweens of the usual kinds
// (moves, one-axis moves, rotations, scales), each on its own object.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

using namespace platform;

namespace {

constexpr int kTweens = 10000;
int callbackCalls = 0;

void makeTweens(Engine& engine, bool withCallbacks) {
    for (int i = 0; i < kTweens; ++i) {
        SceneObject& o = engine.createObject("o" + std::to_string(i));
        float f = static_cast<float>(i % 100);
        Tween t;
        switch (i % 4) {
        case 0:
            t = moveTo(o, {f, 2 * f, 3}, 2);
            break;
        case 1:
            t = localMoveY(o, f, 2).relative();
            break;
        case 2:
            t = localRotateTo(o, {0, f, 0}, 2).relative();
            break;
        default:
            t = scaleTo(o, 2.0f, 2);
            break;
        }
        t.ease(Ease::Linear).loops(-1, LoopType::Yoyo);
        if (withCallbacks) t.onUpdate([] { ++callbackCalls; });
    }
}

void runStages(benchmark::State& state, bool withCallbacks) {
    Engine engine;
    engine.newScene("Bench");
    makeTweens(engine, withCallbacks);
    TweenSystem& tweens = tweenSystem();
    tweens.update(1.0f / 60); // every tween has started
    for (auto _ : state)
        tweens.update(1.0f / 60);
    state.counters["tweens"] = static_cast<double>(tweens.liveCount());
    state.counters["per tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One frame's tween stage.
void BM_TweenStage10k(benchmark::State& state) {
    runStages(state, false);
}
// The same with a per-update callback on every tween.
void BM_TweenStage10kWithCallbacks(benchmark::State& state) {
    runStages(state, true);
}

// A whole headless frame with the 10,000 tweens and their objects.
void BM_Frame10kTweens(benchmark::State& state) {
    Engine engine;
    engine.newScene("Bench");
    makeTweens(engine, false);
    engine.step();
    for (auto _ : state)
        engine.step();
}

} // namespace

BENCHMARK(BM_TweenStage10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenStage10kWithCallbacks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame10kTweens)->Unit(benchmark::kMicrosecond);

// The bubble-tea game's heavy moments. The swell: every held frame writes the
// scale and the collider radius of each ball in the glass, and the world
// rebuilds each collider before its next step. The tea: the stream's
// particles are cast against the world every step, the floor's hits grow the
// tea. One iteration is one held frame; the moment is set up again (untimed)
// before the swell or the tea could end.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/popping/bubble_tea/bubble_tea.h"
#include "games/popping/bubble_tea/water_create.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "replayed_moment.h"

namespace {

using games::BubbleTea;

constexpr int kSwellFrames = 100; // of the 120 the swell lasts
constexpr int kTeaFrames = 200;   // the tea fills in about 300

// Loads the scene, drops every ball at once and lets them settle in the glass.
games::WaterCreate& settledBalls(platform::Engine& engine) {
    engine.input().release();
    if (!engine.loadSceneNow("BubbleTea")) throw std::runtime_error("the scene did not load");
    engine.step();
    auto& dropper = bench_support::objectAt(engine, "Dropper").need<games::WaterCreate>();
    for (int i = 0; i < dropper.maxNumbers; ++i) {
        dropper.CreateInstance();
        engine.run(6);
    }
    engine.runFor(2);
    return dropper;
}

void holdTheSwell(platform::Engine& engine) {
    auto& dropper = settledBalls(engine);
    BubbleTea::isBubbleScale = true;
    engine.input().press({540, 960});
    engine.step();
    if (dropper.ballScale() <= dropper.scaleSize) throw std::runtime_error("the balls do not swell");
    engine.trace().clear();
}

void holdTheTea(platform::Engine& engine) {
    settledBalls(engine);
    BubbleTea::isJuiceFillup = true;
    engine.input().press({540, 960});
    engine.run(60); // the stream reaches the floor
    engine.trace().clear();
}

template <class SetUp> void heldFrames(benchmark::State& state, int frames, SetUp setUp) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, frames, setUp);
}

void BM_BubbleTeaSwellFrame(benchmark::State& state) {
    heldFrames(state, kSwellFrames, holdTheSwell);
}
BENCHMARK(BM_BubbleTeaSwellFrame)->Unit(benchmark::kMicrosecond);

void BM_BubbleTeaPourFrame(benchmark::State& state) {
    heldFrames(state, kTeaFrames, holdTheTea);
}
BENCHMARK(BM_BubbleTeaPourFrame)->Unit(benchmark::kMicrosecond);

} // namespace

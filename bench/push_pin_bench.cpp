// Push-pin art: its 960 pins must cost little while they wait. One frame
// with the whole board out and the ball up, waiting for the player's drag
// (the frames of placing); one frame of the push's last steps, where the
// ball sinks into the pins and catches them; and, for comparison, a frame of
// the flip at the end, which turns every pin with the board.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/crafts/push_pin/push_pin_art.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "replayed_moment.h"

namespace {

constexpr int kFullBoardRuns = 32 * 31;
constexpr int kWaitingFrames = 600;
constexpr int kStepsBeforeCatching = 30; // the first pins are caught at step 33
constexpr int kCatchingFrames = 14;      // steps 31 to 43 and the end
constexpr int kFlipFrames = 60;

games::PushPinArt& game(platform::Engine& engine) {
    return bench_support::objectAt(engine, "PushPinArt").need<games::PushPinArt>();
}

// The board full and the ball up, as the release after the last pin leaves them.
void boardOut(platform::Engine& engine) {
    engine.input().release(); // a press held from the last moment
    engine.step();
    engine.store().setInt("Level", 0);
    if (!engine.loadSceneNow("PushPin")) throw std::runtime_error("the scene did not load");
    engine.step();
    engine.input().press({540, 240}); // the tap button
    engine.run(kFullBoardRuns + 1);
    engine.input().release();
    engine.step();
    if (game(engine).moveDown() != 1) throw std::runtime_error("the pin phase did not end");
    engine.trace().clear();
}

// The ball fixed, then pushed until just before it meets the pins; the press is held.
void aboutToCatch(platform::Engine& engine) {
    boardOut(engine);
    engine.input().press({540, 960});
    engine.step();
    engine.input().release();
    engine.step();
    engine.input().press({540, 960});
    engine.run(kStepsBeforeCatching);
    if (game(engine).moveDown() != 2) throw std::runtime_error("the push did not start");
    engine.trace().clear();
}

// The push over, 1 s on: the flip begins.
void flipping(platform::Engine& engine) {
    aboutToCatch(engine);
    engine.run(kCatchingFrames);
    engine.input().release();
    engine.runFor(1);
    if (game(engine).moveDown() != 3) throw std::runtime_error("the push did not end");
    engine.trace().clear();
}

template <class SetUp> void timeMoment(benchmark::State& state, int frames, SetUp setUp) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, frames, setUp);
}

void BM_PushPinBoardWaitingFrame(benchmark::State& state) {
    timeMoment(state, kWaitingFrames, boardOut);
}
BENCHMARK(BM_PushPinBoardWaitingFrame)->Unit(benchmark::kMicrosecond);

// Each set-up plays the whole pin phase, so the count of frames is fixed.
void BM_PushPinCatchingFrame(benchmark::State& state) {
    timeMoment(state, kCatchingFrames, aboutToCatch);
}
BENCHMARK(BM_PushPinCatchingFrame)->Iterations(kCatchingFrames * 20)->Unit(benchmark::kMicrosecond);

void BM_PushPinFlipFrame(benchmark::State& state) {
    timeMoment(state, kFlipFrames, flipping);
}
BENCHMARK(BM_PushPinFlipFrame)->Iterations(kFlipFrames * 10)->Unit(benchmark::kMicrosecond);

} // namespace

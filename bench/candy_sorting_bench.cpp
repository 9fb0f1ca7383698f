// The candy sorting game's heaviest moment: the 80 candies, each a dynamic
// body with a convex mesh collider, still falling and settling in the tray
// (and inside the gathering trigger) just after the last one dropped, while
// the camera turns to the top view. One iteration is one frame of that;
// after 1.5 s the scene is dropped full again (untimed).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/popping/candy_sorting/nozel_dropper.h"
#include "games/popping/candy_sorting/stack_hip_main.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "replayed_moment.h"

namespace {

constexpr int kSettleFrames = 90;
constexpr int kMostDropFrames = 800;

// Loads the level of gumballs and holds the finger until the nozzle has
// dropped its 80 candies and gone.
void dropEveryCandy(platform::Engine& engine) {
    engine.input().release();
    engine.step();
    engine.store().setInt("stackhipLevel", 0);
    if (!engine.loadSceneNow("CandySort")) throw std::runtime_error("the scene did not load");
    engine.step();
    engine.input().press({540, 1800});
    for (int frame = 0; frame < kMostDropFrames && !games::StackHipMain::isTimerStart; ++frame)
        engine.step();
    if (!games::StackHipMain::isTimerStart) throw std::runtime_error("dropping never ended");
    engine.input().release();
    engine.trace().clear();
}

void BM_CandySortSettlingFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kSettleFrames, dropEveryCandy);
}
BENCHMARK(BM_CandySortSettlingFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// The red-chilli conveyor's heaviest moment: the belt carrying its largest
// item set (the lemons, 28 kinematic items and the end marker) down to the
// end trigger, which drops them into the bin, while the shared belt texture
// scrolls. One iteration is one frame; the scene is set up again (untimed)
// before the end marker arrives.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/popping/red_chilli/sort_spot.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "replayed_moment.h"

namespace {

constexpr int kCarriedFrames = 900; // 15 s of the 24 s before the marker arrives

void carryTheLemons(platform::Engine& engine) {
    engine.input().release();
    engine.store().setInt("Num", 2);
    if (!engine.loadSceneNow("RedChillis")) throw std::runtime_error("the scene did not load");
    engine.run(2);
    if (!bench_support::objectAt(engine, "Belt/Set3").activeSelf())
        throw std::runtime_error("the lemons are not on the belt");
    engine.trace().clear();
}

void BM_RedChilliBeltFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kCarriedFrames, carryTheLemons);
    auto& game = bench_support::objectAt(engine, "SortSpot").need<games::SortSpot>();
    if (game.ended()) state.SkipWithError("the play ended while timed");
}
BENCHMARK(BM_RedChilliBeltFrame)->Unit(benchmark::kMicrosecond);

} // namespace

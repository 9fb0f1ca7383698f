// The pair matching's heaviest moment: the 50 objects poured, one a frame
// while the button is held, fall onto the table, push one another apart and
// settle. One iteration is one frame of those four seconds from the press;
// the scene is loaded and the button pressed again (untimed) when they are over.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "platform/ui/ui_rect.h"
#include "replayed_moment.h"

namespace {

constexpr int kPourFrames = 4 * 60;

void pressPour(platform::Engine& engine) {
    if (!engine.loadSceneNow("Match3D")) throw std::runtime_error("the scene did not load");
    engine.step();
    auto centre = platform::uiScreenCentre(*engine.activeScene().findPath("Ui/Pour"));
    if (!centre) throw std::runtime_error("the pour button is under no canvas");
    engine.input().press(*centre);
    engine.trace().clear();
}

void BM_PairMatchingPourFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kPourFrames, pressPour);
}
BENCHMARK(BM_PairMatchingPourFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// A frame of each scene of the build, headless, after its start-up has
// settled; and the resident memory once every scene has been loaded.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/components.h"
#include "bench/resident_memory.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"

namespace {

void BM_SceneFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    int index = static_cast<int>(state.range(0));
    engine.loadSceneNow(index);
    engine.run(120);
    for (auto _ : state) {
        if (engine.loadPending() || engine.activeScene().buildIndex() != index) {
            state.PauseTiming();
            engine.loadSceneNow(index); // the scene moved on by itself: start it again
            engine.run(120);
            state.ResumeTiming();
        }
        engine.step();
    }
}
// One benchmark per scene of the build, named after it.
const bool registered = [] {
    platform::SceneLibrary library(MINIGAMES_SCENES_DIR);
    for (int i = 0; i < library.sceneCount(); ++i)
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + library.sceneName(i)).c_str(), BM_SceneFrame)
            ->Arg(i)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

void BM_EveryScenesResidentMemory(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    auto library = std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR);
    auto* source = library.get();
    engine.setSceneSource(std::move(library));
    for (auto _ : state)
        for (int i = 0; i < source->sceneCount(); ++i) {
            engine.loadSceneNow(i);
            engine.run(60);
        }
    state.counters["resident MB"] = static_cast<double>(bench_support::residentKilobytes()) / 1024.0;
}
BENCHMARK(BM_EveryScenesResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

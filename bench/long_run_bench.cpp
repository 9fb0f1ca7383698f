// An hour of game time headless, run the way the program runs it (no lines
// kept in the trace once the scenes have started), with the resident memory
// at the first and the last minute and the cost of a frame: for the build's
// heaviest scene left alone, and for the same scene with its win raised every
// frame, as the box-stacking levels raise it while a win holds (no scene of the
// build raises an event every frame on its own).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/components.h"
#include "app/program.h"
#include "bench/resident_memory.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "shell/event_manager.h"

namespace {

constexpr long kFramesAMinute = 60 * 60;
constexpr long kMinutes = 60;

// Raises the win in every frame.
class WinEveryFrame : public platform::Component {
  public:
    void onFrame() override { shell::EventManager::TriggerEvent("ShowMyScreen"); }
};

// The scene of the build whose frames cost the most once its start has settled.
std::string heaviestScene() {
    app::registerAllComponents();
    platform::SceneLibrary library(MINIGAMES_SCENES_DIR);
    std::string heaviest;
    double most = -1;
    for (int i = 0; i < library.sceneCount(); ++i) {
        platform::Engine engine;
        engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
        if (!engine.loadSceneNow(i)) continue;
        engine.run(120);
        auto start = std::chrono::steady_clock::now();
        engine.run(240);
        double cost = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (cost > most) most = cost, heaviest = library.sceneName(i);
    }
    return heaviest;
}

void hourOfPlay(benchmark::State& state, bool winEveryFrame) {
    static const std::string scene = heaviestScene();
    state.SetLabel(scene);
    app::registerAllComponents();
    platform::registry().add<WinEveryFrame>("WinEveryFrame");
    std::string store =
        (std::filesystem::temp_directory_path() / ("long-run-bench." + std::to_string(getpid()) + ".db"))
            .string();
    for (auto _ : state) {
        app::Options options;
        options.headless = true;
        options.storePath = store;
        options.scene = scene;
        options.seed = 1;
        long lines = 0;
        double firstMinute = 0, lastMinute = 0, seconds = 0;
        app::runProgram(
            options, std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR), false,
            [&](app::FrameLoop& loop) {
                platform::Engine& engine = loop.engine();
                engine.trace().keepLines(false); // as the program plays
                engine.trace().onLine([&](const platform::TraceLine&) { ++lines; });
                if (winEveryFrame) {
                    if (!engine.findComponent<shell::EventManager>())
                        engine.createObject("EventManager").add<shell::EventManager>();
                    engine.createObject("Winner").add<WinEveryFrame>();
                }
                auto start = std::chrono::steady_clock::now();
                for (long minute = 1; minute <= kMinutes; ++minute) {
                    for (long f = 0; f < kFramesAMinute; ++f)
                        engine.step();
                    if (minute == 1) firstMinute = bench_support::residentKilobytes() / 1024.0;
                }
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                lastMinute = bench_support::residentKilobytes() / 1024.0;
                return app::RunResult{};
            });
        state.counters["resident MB, minute 1"] = firstMinute;
        state.counters["resident MB, minute 60"] = lastMinute;
        state.counters["trace lines"] = static_cast<double>(lines);
        state.counters["us a frame"] = seconds * 1e6 / static_cast<double>(kFramesAMinute * kMinutes);
    }
    std::filesystem::remove(store);
    std::filesystem::remove(store + "-wal");
    std::filesystem::remove(store + "-shm");
}

void BM_HourOfPlay(benchmark::State& state) {
    hourOfPlay(state, false);
}
BENCHMARK(BM_HourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HourOfPlayWithAWinEveryFrame(benchmark::State& state) {
    hourOfPlay(state, true);
}
BENCHMARK(BM_HourOfPlayWithAWinEveryFrame)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

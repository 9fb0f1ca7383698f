// The cost of drawing one frame of the heaviest scene of the build (the one
// whose frame has the most triangles) in the window: reading the game into a
// draw list, and that plus painting it with OpenGL up to the finished
// picture. Run it under Xvfb for Mesa's software rasteriser:
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/minigames_bench --benchmark_filter=Window
// Without a display (or in a build without the window) it reports an error
// and measures nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/components.h"
#include "app/window/draw_list.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"

#ifdef MINIGAMES_HAS_WINDOW
#include "app/window/gl/sdl_window.h"
#endif

namespace {

constexpr int kSettleFrames = 30; // frames run after a load before its frame is measured

platform::EngineOptions optionsOn(platform::Vec2 screen) {
    platform::EngineOptions o;
    o.screen = screen;
    return o;
}

// An engine on the heaviest scene, a few frames in.
struct Heaviest {
    std::unique_ptr<platform::Engine> engine;
    std::string scene;
};

// The build index of the scene whose settled frame has the most triangles, found once.
int heaviestIndex(platform::Vec2 screen, std::string& name) {
    static int best = -1;
    static std::string bestName;
    if (best < 0) {
        app::registerAllComponents();
        platform::Engine engine(optionsOn(screen));
        engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
        int most = -1;
        for (int i = 0; i < engine.sceneSource()->sceneCount(); ++i) {
            if (!engine.loadSceneNow(i)) continue;
            engine.run(kSettleFrames);
            int triangles = app::window::buildDrawList(engine).triangleCount();
            if (triangles > most) {
                most = triangles;
                best = i;
                bestName = engine.sceneSource()->sceneName(i);
            }
        }
    }
    name = bestName;
    return best;
}

Heaviest settle(platform::Vec2 screen) {
    Heaviest h;
    int index = heaviestIndex(screen, h.scene);
    h.engine = std::make_unique<platform::Engine>(optionsOn(screen));
    h.engine->setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    if (index >= 0 && h.engine->loadSceneNow(index)) h.engine->run(kSettleFrames);
    return h;
}

void countersOf(benchmark::State& state, const Heaviest& h) {
    app::window::DrawList list = app::window::buildDrawList(*h.engine);
    state.SetLabel(h.scene);
    state.counters["triangles"] = list.triangleCount();
    state.counters["shapes"] = static_cast<double>(list.solid.size() + list.blended.size());
    state.counters["ui"] = static_cast<double>(list.ui.size());
}

#ifdef MINIGAMES_HAS_WINDOW
app::window::SdlWindow* window() {
    static std::unique_ptr<app::window::SdlWindow> w = [] {
        std::string whyNot;
        return app::window::SdlWindow::open(whyNot);
    }();
    return w.get();
}
#endif

void BM_WindowBuildDrawListOfHeaviestScene(benchmark::State& state) {
    Heaviest h = settle({1080, 1920});
    for (auto _ : state)
        benchmark::DoNotOptimize(app::window::buildDrawList(*h.engine));
    countersOf(state, h);
}
BENCHMARK(BM_WindowBuildDrawListOfHeaviestScene)->Unit(benchmark::kMicrosecond);

void BM_WindowDrawHeaviestSceneFrame(benchmark::State& state) {
#ifdef MINIGAMES_HAS_WINDOW
    app::window::SdlWindow* w = window();
    if (!w) {
        state.SkipWithError("no display: run it under xvfb-run");
        return;
    }
    Heaviest h = settle(w->screenSize());
    for (auto _ : state) {
        w->draw(*h.engine);
        w->finish();
    }
    countersOf(state, h);
    state.counters["pixels"] = w->screenSize().x * w->screenSize().y;
#else
    state.SkipWithError("this build has no window");
#endif
}
BENCHMARK(BM_WindowDrawHeaviestSceneFrame)->Unit(benchmark::kMillisecond);

} // namespace

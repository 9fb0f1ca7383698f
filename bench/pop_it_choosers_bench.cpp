// The toy chooser's heavy moments: its reload, which builds the scene's 52
// toys (13 kinds, each a default and three coloured copies, about 2,200
// bubbles) and starts the chosen one; and a frame of a held-pointer toy
// while the finger slides over its bubbles, one a frame (one ray, the pop,
// up to ten sinking bubbles, then the turn). The slide is set up again
// (untimed) once the face is popped and the toy has turned.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "app/components.h"
#include "games/toys/pop_it/pop_it_toy.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"

namespace {

std::unique_ptr<platform::Engine> chooserEngine() {
    app::registerAllComponents();
    auto engine = std::make_unique<platform::Engine>();
    engine->setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    return engine;
}

// The chooser loaded on this toy, after its start.
void choose(platform::Engine& engine, const char* toy) {
    engine.store().setString("activityname", toy);
    if (!engine.loadSceneNow("PopIt")) throw std::runtime_error("the scene did not load");
    engine.run(2);
    engine.trace().clear();
}

void BM_PopItChooserReload(benchmark::State& state) {
    auto engine = chooserEngine();
    for (auto _ : state)
        choose(*engine, "Heart");
    state.SetItemsProcessed(state.iterations() * 52);
}
BENCHMARK(BM_PopItChooserReload)->Unit(benchmark::kMillisecond);

// The screen points of the rabbit's first face, where the finger passes.
std::vector<platform::Vec2> rabbitSlide(platform::Engine& engine) {
    choose(engine, "Rabit");
    auto& toy = engine.activeScene().findPath("Toys/Rabit/rabit")->need<games::PopItToy>();
    std::vector<platform::Vec2> points;
    for (int i = 1; i < toy.Layer->childCount(); ++i) {
        platform::Vec3 p =
            platform::Camera::main()->worldToScreenPoint(toy.Layer->child(i).transform().position());
        points.push_back({p.x, p.y});
    }
    engine.input().press(points.front());
    return points;
}

void BM_PopItHeldPointerFrame(benchmark::State& state) {
    auto engine = chooserEngine();
    constexpr int kTurnFrames = 62;
    std::vector<platform::Vec2> points = rabbitSlide(*engine);
    std::size_t frame = 0;
    for (auto _ : state) {
        if (frame == points.size() + kTurnFrames) {
            state.PauseTiming();
            engine->input().release();
            engine->step();
            points = rabbitSlide(*engine);
            frame = 0;
            state.ResumeTiming();
        }
        if (frame < points.size()) engine->input().moveTo(points[frame]);
        engine->step();
        ++frame;
    }
    if (!engine->trace().has("haptic")) state.SkipWithError("the slide popped nothing");
}
BENCHMARK(BM_PopItHeldPointerFrame)->Unit(benchmark::kMicrosecond);

} // namespace

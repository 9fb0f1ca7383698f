// The shape colours game's heaviest moment: the whole swept pile in flight.
// The knife is swept over the eight rows of the pile in 2.5 s, knocking every
// item left by the thinning off as a falling body with an impulse; one
// iteration is one frame of the two seconds after the last, while they all
// fly (each goes 5 s after its knock). The scene is loaded and swept again
// (untimed) when the two seconds are over.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/crafts/shape_colours/throw_items.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "replayed_moment.h"

namespace {

constexpr int kInFlightFrames = 2 * 60;

void sweepPile(platform::Engine& engine) {
    engine.store().setInt("ShapeLevel", 0);
    if (!engine.loadSceneNow("ShapeColors")) throw std::runtime_error("the scene did not load");
    engine.step();
    platform::Camera& camera = *platform::Camera::main();
    for (float z = -3.5f; z <= 3.5f; z += 1)
        for (float x = -4.5f; x <= 4.5f; x += 0.5f) {
            platform::Vec3 p = camera.worldToScreenPoint({x, 0.5f, z});
            engine.input().moveTo({p.x, p.y});
            engine.step();
        }
    auto& knife = bench_support::objectAt(engine, "Knife").need<games::ThrowItems>();
    if (knife.knockedOff() != knife.itemsLeft()) throw std::runtime_error("the sweep missed items");
    engine.trace().clear();
}

void BM_ShapeColoursSweptPileFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kInFlightFrames, sweepPile);
}
BENCHMARK(BM_ShapeColoursSweptPileFrame)->Unit(benchmark::kMicrosecond);

} // namespace

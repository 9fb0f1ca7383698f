// The fruit-juice game's heaviest moment: a swipe across a fruit already
// cut into 16 pieces, which line-casts through them and cuts every piece it
// crosses. One iteration is the frame of that swipe's release; the 16
// pieces are cut again (untimed) before each. The 2D gravity is off so that
// the pieces stay where the cuts left them.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/components.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "platform/physics/physics_2d.h"
#include "replayed_moment.h"

namespace {

using platform::Vec2;

Vec2 screenOf(Vec2 world) {
    platform::Vec3 p = platform::Camera::main()->worldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
}

void press(platform::Engine& engine, Vec2 from, Vec2 to) {
    engine.input().press(screenOf(from));
    engine.step();
    engine.input().moveTo(screenOf(to));
    engine.step();
}

int pieces(platform::Engine& engine) {
    return static_cast<int>(engine.findAllWithTag("sp").size());
}

// The orange (1.2 across, its middle at (0, 1.71)) cut by three lines down
// and three across, then a diagonal swipe held, to be released in the timed frame.
void cutIntoSixteen(platform::Engine& engine) {
    engine.store().setInt("level", 0);
    if (!engine.loadSceneNow("Cuting")) throw std::runtime_error("the scene did not load");
    engine.step();
    for (float x : {-0.6f, 0.0f, 0.6f}) {
        press(engine, {x, 4}, {x, -0.5f});
        engine.input().release();
        engine.step();
    }
    for (float y : {1.11f, 1.71f, 2.31f}) {
        press(engine, {-3, y}, {3, y});
        engine.input().release();
        engine.step();
    }
    if (pieces(engine) != 16)
        throw std::runtime_error("the fruit is in " + std::to_string(pieces(engine)) + " pieces, not 16");
    press(engine, {-2.5f, -0.5f}, {2.5f, 4});
    engine.input().release();
    engine.trace().clear();
}

void BM_FruitJuiceSwipeAcrossSixteenPieces(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    engine.newScene("Bench");
    platform::Physics2D::setGravity({0, 0});
    bench_support::timeFramesAfter(state, engine, 1, cutIntoSixteen);
    state.counters["pieces after"] = pieces(engine);
}
BENCHMARK(BM_FruitJuiceSwipeAcrossSixteenPieces)->Unit(benchmark::kMicrosecond);

} // namespace

// The wall demolition game's heaviest moment: the machine swept through the
// largest building (56 bricks) row by row in 2.5 s, knocking every brick out
// to fall onto the ground and each other. One iteration is one frame of the
// sweep or of the second after it; the scene is set up again (untimed) after
// that. The bar is kept from filling, so the win never hides the building.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/breaking/wall_demolition/destruction_1.h"
#include "games/breaking/wall_demolition/hit_obj.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "replayed_moment.h"

namespace {

constexpr int kPyramid = 2; // 56 bricks, as many as the steps
constexpr int kSweepFrames = 150;
constexpr int kMomentFrames = kSweepFrames + 60;
constexpr int kRows = 9;
constexpr float kMachineZ = 4.5f;
constexpr float kMoving = 0.6f; // of each row's time, then held at its end

// Of the last whole moment: bricks knocked out, and those falling at the
// sweep's end (none is gone yet: a brick goes 3 s after its hit).
int knockedOut = 0;
int fallingAtTheEnd = 0;

// Loads the scene until the pyramid is drawn.
void loadThePyramid(platform::Engine& engine) {
    if (engine.trace().has("haptic"))
        knockedOut = static_cast<int>(engine.trace().count("haptic", "preset light"));
    for (std::uint64_t seed = 1;; ++seed) {
        if (seed > 100) throw std::runtime_error("the pyramid was never drawn");
        engine.random().reseed(seed);
        if (!engine.loadSceneNow("WallDemolition")) throw std::runtime_error("the scene did not load");
        engine.step();
        if (games::destruction_1::buildingVal == kPyramid) break;
    }
    bench_support::objectAt(engine, "machine/Striker").need<games::hitObj>().Val = 0.001f;
    engine.trace().clear();
}

// The knocked-out bricks still there (re-tagged "parts").
int countFalling(platform::Engine& engine) {
    int n = 0;
    for (auto& building : bench_support::objectAt(engine, "Buildings").children())
        if (building->activeSelf())
            for (auto& brick : building->child(0).children())
                n += brick->compareTag("parts") ? 1 : 0;
    return n;
}

// The sweep's path at the machine's depth: rows from the ground up, right to
// left and back, each crossed in part of its time and then held at its end;
// held at the last point once the sweep is over.
platform::Vec3 sweepPoint(int frame) {
    float t = static_cast<float>(std::min(frame, kSweepFrames)) / kSweepFrames * kRows;
    int row = std::min(static_cast<int>(t), kRows - 1);
    float along = std::min(1.0f, (t - static_cast<float>(row)) / kMoving);
    float x = 4.2f - 8.4f * along;
    if (row % 2 == 1) x = -x;
    return {x, 0.5f + 6.4f / (kRows - 1) * static_cast<float>(row), kMachineZ};
}

// The finger drags along the path and the machine is kept on it: the
// drag's glide, made every frame, heads for where the machine already is,
// so the machine meets every brick of the rows in time.
void sweep(platform::Engine& engine, int frame) {
    if (frame == kSweepFrames) fallingAtTheEnd = countFalling(engine);
    platform::Vec3 point = sweepPoint(frame);
    platform::Vec3 pixel = platform::Camera::main()->worldToScreenPoint(point);
    if (frame < kSweepFrames) bench_support::objectAt(engine, "machine").transform().setPosition(point);
    if (frame == 0)
        engine.input().press({pixel.x, pixel.y});
    else if (frame == kSweepFrames)
        engine.input().release();
    else
        engine.input().moveTo({pixel.x, pixel.y});
}

void BM_WallDemolitionSweepFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kMomentFrames, loadThePyramid, sweep);
    state.counters["bricks knocked out"] = knockedOut;
    state.counters["falling at once"] = fallingAtTheEnd;
}
BENCHMARK(BM_WallDemolitionSweepFrame)->Unit(benchmark::kMicrosecond);

} // namespace

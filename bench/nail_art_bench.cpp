// Nail art's heaviest moment: a fast stroke of the polish brush across the
// nail, its painter stamping a sphere into the nail's 256 by 256 texture two
// or three times a frame. One iteration is one frame of the stroke, corner to
// corner and back in 40 frames; the scene is loaded and clipped again
// (untimed) after each stroke, so every stroke paints a fresh nail.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/crafts/nail_art/attach_with_cliper.h"
#include "games/crafts/nail_art/nail_art.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "platform/physics/box_collider.h"
#include "replayed_moment.h"

namespace {

constexpr int kStrokeFrames = 40;
const platform::Vec3 kFrom{-0.75f, 0.6f, -0.5f}, kTo{0.75f, 2.7f, -0.5f};

void clipped(platform::Engine& engine) {
    if (!engine.loadSceneNow("Nail Art")) throw std::runtime_error("the scene did not load");
    engine.step();
    auto& trigger = bench_support::objectAt(engine, "Cliper").need<games::AttachWithCliper>();
    platform::SceneObject& tip = bench_support::objectAt(engine, "Tip");
    for (int i = 0; i < tip.childCount(); ++i)
        trigger.onEnterTrigger(tip.child(i).need<platform::BoxCollider>());
    if (!bench_support::objectAt(engine, "Brush").activeInHierarchy())
        throw std::runtime_error("the clipping did not end");
    engine.step();
    engine.trace().clear();
}

void strokeAt(platform::Engine& engine, int frame) {
    float half = kStrokeFrames / 2.0f;
    float t = frame < half ? frame / half : (kStrokeFrames - frame) / half;
    bench_support::objectAt(engine, "Brush").transform().setPosition(kFrom + (kTo - kFrom) * t);
}

void BM_NailArtBrushStrokeFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kStrokeFrames, clipped, strokeAt);
}
BENCHMARK(BM_NailArtBrushStrokeFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// Lip art's heavy moments, one iteration a frame:
// - the repair sweep: the sponge's trigger dragged across the 1,800 flakes
//   in 1.5 s, each one it meets switched off and counted; the scene is loaded
//   again (untimed) after the sweep;
// - a spray stroke: the spray machine dragged across the stencil for 1 s, its
//   painter stamping the level's pattern into the stencil's texture every
//   frame; the scene is brought to the spray stage again after the stroke.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/components.h"
#include "games/crafts/lip_art/face_2_lip.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "platform/render/paintable_texture.h"
#include "replayed_moment.h"

namespace {

using platform::Vec3;

constexpr int kSweepFrames = 90;
constexpr int kStrokeFrames = 60;

platform::Vec2 screenOf(Vec3 world) {
    Vec3 p = platform::Camera::main()->worldToScreenPoint(world);
    return {p.x, p.y};
}

// The finger held since the last moment is lifted first.
void loadLipArt(platform::Engine& engine, int variant) {
    engine.input().release();
    engine.step();
    engine.store().setInt("damageVal", variant);
    if (!engine.loadSceneNow("LipArt")) throw std::runtime_error("the scene did not load");
    engine.step();
}

// A tool taken at `grab` and brought (untimed) to `from`, then moved by
// `way` over `frames` frames.
struct Stroke {
    Vec3 grab, from, way;
    int frames;
    void press(platform::Engine& engine) const {
        engine.input().press(screenOf(grab));
        engine.step();
        engine.input().moveTo(screenOf(from));
        engine.step();
    }
    void move(platform::Engine& engine, int frame) const {
        engine.input().moveTo(
            screenOf(from + way * (static_cast<float>(frame + 1) / static_cast<float>(frames))));
    }
};

void BM_LipArtSweepFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    Stroke sweep{{}, {}, {7, 0, 0}, kSweepFrames};
    bench_support::timeFramesAfter(
        state, engine, kSweepFrames,
        [&](platform::Engine& e) {
            loadLipArt(e, 0);
            sweep.grab = sweep.from = bench_support::objectAt(e, "Sponge").transform().position();
            sweep.press(e);
            e.trace().clear();
        },
        [&](platform::Engine& e, int frame) {
            sweep.move(e, frame);
            if (frame == kSweepFrames - 1 && games::face2Lip::countHit < games::face2Lip::kHitsForDone)
                throw std::runtime_error("the sweep missed the flakes: " +
                                         std::to_string(games::face2Lip::countHit));
        });
}
BENCHMARK(BM_LipArtSweepFrame)->Unit(benchmark::kMicrosecond);

void BM_LipArtSprayFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    Stroke spray{{}, {}, {-5.2f, 0, 0}, kStrokeFrames};
    bench_support::timeFramesAfter(
        state, engine, kStrokeFrames,
        [&](platform::Engine& e) {
            loadLipArt(e, 1);
            auto& game = bench_support::objectAt(e, "face2Lip").need<games::face2Lip>();
            game.clickDone();
            game.clickDone();
            e.step();
            // The painter sits 2.1 below the machine: the stroke runs along the lips' middle.
            spray.grab = bench_support::objectAt(e, "SprayMachine").transform().position();
            spray.from = {2.6f, -1.5f + 2.1f, spray.grab.z};
            spray.press(e);
            e.trace().clear();
        },
        [&](platform::Engine& e, int frame) {
            spray.move(e, frame);
            if (frame == kStrokeFrames - 1 &&
                !bench_support::objectAt(e, "Stencil").need<platform::PaintableTexture>().painted())
                throw std::runtime_error("the stroke missed the stencil");
        });
}
BENCHMARK(BM_LipArtSprayFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// The brick game's heaviest moment: the largest model (the castle, 137
// bricks) blasted by one ball, every brick thrown as a falling body that
// tumbles and lands in the yard. One iteration is one frame of the four
// seconds after the blast; the model is built and blasted again (untimed)
// when they are over.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/breaking/brick_blast/brick_breaker.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "platform/physics/rigid_body.h"
#include "replayed_moment.h"

namespace {

constexpr int kAfterBlastFrames = 4 * 60;

void blastCastle(platform::Engine& engine) {
    engine.store().setInt("BrickBuilderLevel", 3);
    if (!engine.loadSceneNow("BrickBuilder")) throw std::runtime_error("the scene did not load");
    engine.step();
    auto& game = engine.activeScene().findPath("Game")->need<games::BrickBreaker>();
    engine.input().press({540, 1500});
    engine.run(game.bricks().count() + 1);
    engine.input().release();
    engine.step();
    engine.runFor(2.05);
    platform::Vec3 target = game.bricks()[20]->transform().position();
    platform::Vec3 pixel = platform::Camera::main()->worldToScreenPoint(target);
    engine.input().press({pixel.x, pixel.y});
    engine.step();
    engine.input().release();
    for (int i = 0; i < 60 && !engine.trace().has("event", "ShowFinalScreen"); ++i)
        engine.step();
    for (auto& brick : game.bricks())
        if (brick->need<platform::RigidBody>().isKinematic)
            throw std::runtime_error("a brick was not thrown");
    engine.trace().clear();
}

void BM_BrickBlastFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kAfterBlastFrames, blastCastle);
}
BENCHMARK(BM_BrickBlastFrame)->Unit(benchmark::kMicrosecond);

} // namespace

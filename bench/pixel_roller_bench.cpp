// The pixel-animal roller's heaviest moment: the cat's breakable copy (50
// pieces) after the third Break tap, every piece thrown and falling while the
// camera shakes. One iteration is one frame of the two seconds after the tap;
// the cat is built, rolled and broken again (untimed) when they are over.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/crafts/pixel_roller/pixel_roller_manager.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "platform/physics/rigid_body.h"
#include "replayed_moment.h"

namespace {

constexpr int kAfterBreakFrames = 2 * 60;

void breakCat(platform::Engine& engine) {
    engine.store().setInt("animalIndex", 0);
    if (!engine.loadSceneNow("PixelRoller")) throw std::runtime_error("the scene did not load");
    engine.step();
    engine.input().press({540, 700});
    engine.run(60);
    engine.input().release();
    engine.step();
    platform::SceneObject& roller = bench_support::objectAt(engine, "Roller");
    platform::Vec3 p = roller.transform().position();
    while (roller.activeInHierarchy() && p.y > -4) {
        p.y -= 0.1f;
        roller.transform().setPosition(p);
        engine.step();
    }
    engine.runFor(0.6);
    auto& game = bench_support::objectAt(engine, "PixelRollerManager").need<games::PixelRollerManager>();
    for (int tap = 0; tap < 3; ++tap)
        game.OnClickBtnBreak();
    platform::SceneObject& cat = bench_support::objectAt(engine, "BreakAnimals/Cat");
    for (auto& group : cat.children())
        for (auto& piece : group->children())
            if (piece->need<platform::RigidBody>().isKinematic)
                throw std::runtime_error("a piece was not freed");
    engine.trace().clear();
}

void BM_PixelRollerBreakFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kAfterBreakFrames, breakCat);
}
BENCHMARK(BM_PixelRollerBreakFrame)->Unit(benchmark::kMicrosecond);

} // namespace

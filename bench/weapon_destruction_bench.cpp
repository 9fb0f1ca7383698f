// Weapon destruction's heaviest moment: the cannonball releases every body of
// the largest structure at once and the pieces tumble onto the ground and each
// other. One iteration is one frame of that collapse; the scene is loaded
// again (untimed) every few seconds of play.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/breaking/weapon_destruction/destruction_main.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "replayed_moment.h"

namespace {

constexpr int kCollapseFrames = 240;

// Loads the scene, chooses the cannon and fires one ball: when it meets the
// structure, every body of it is released at once.
void releaseStructure(platform::Engine& engine) {
    engine.store().setInt("Toop", 1);
    engine.store().setInt("level", 0); // the structure with the most objects
    if (!engine.loadSceneNow("WeaponDestruction")) throw std::runtime_error("the scene did not load");
    engine.step();
    auto& game = engine.activeScene().findPath("Game")->need<games::DestructionMain>();
    game.SelectionForDestruction("Toop");
    engine.runFor(0.6);
    engine.input().press({540, 900});
    engine.run(3);
    engine.input().release();
    for (int i = 0; i < 120 && !engine.trace().has("log", "Triggered"); ++i)
        engine.step();
    if (!engine.trace().has("log", "Triggered")) throw std::runtime_error("the cannonball missed");
    engine.trace().clear();
}

void BM_WeaponDestructionCollapseFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kCollapseFrames, releaseStructure);
}
BENCHMARK(BM_WeaponDestructionCollapseFrame)->Unit(benchmark::kMicrosecond);

} // namespace

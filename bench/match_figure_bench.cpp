// The match figures' heaviest moment: the largest figure (the grid of twelve
// sticks) burns by both fire paths at once, its sticks char, turn into
// falling bodies and drop onto the table while the flames and the stick
// fires emit. One iteration is one frame of those five seconds; the scene is
// set up again (untimed) when they are over.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/popping/match_figure/match_box.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "replayed_moment.h"

namespace {

constexpr int kBurnFrames = 5 * 60;

// Lays the grid, strikes the match and puts its head and flame on a stick.
void lightGrid(platform::Engine& engine) {
    engine.store().setInt("StickBurningLevel", 9);
    if (!engine.loadSceneNow("MatchFigure")) throw std::runtime_error("the scene did not load");
    engine.step();
    auto& game = engine.activeScene().findPath("Game")->need<games::MatchBox>();
    engine.runFor(1.05);
    engine.input().press({540, 900});
    engine.run(game.stickCount() + 2);
    engine.input().release();
    engine.step();
    engine.runFor(1.05);
    engine.input().press({540, 900});
    engine.step();
    engine.input().release();
    engine.step();
    platform::SceneObject& stick = game.Levels[game.MainNum]->child(0);
    platform::Vec3 p = stick.transform().position();
    engine.activeScene().findPath("FireStick")->transform().setPosition({p.x, p.y + 0.2f, p.z});
    engine.step();
    if (!engine.trace().has("log", stick.name)) throw std::runtime_error("the match head missed the stick");
    engine.trace().clear();
}

void BM_MatchFigureBurnFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kBurnFrames, lightGrid);
}
BENCHMARK(BM_MatchFigureBurnFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// The rubber-band game's heaviest moment: the model's one-tap smash lets
// every piece of its three parts fall at once onto the stand and each other.
// One iteration is one frame of that fall; the scene is set up again
// (untimed) every few seconds of play.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "app/components.h"
#include "games/breaking/rubber_band/break_able_objects.h"
#include "games/breaking/rubber_band/rubber_band.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "replayed_moment.h"

namespace {

constexpr int kFallFrames = 240;
constexpr int kModelLayout = 1;

// Loads the model's layout until the one-tap variant is drawn, cuts its bands
// with the cutter and taps the model: every piece is let go in that frame.
void smashModel(platform::Engine& engine) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        engine.store().setInt("MoveNext", kModelLayout);
        if (!engine.loadSceneNow("Rubberband")) throw std::runtime_error("the scene did not load");
        engine.step();
        if (bench_support::objectAt(engine, "Surprises/Model").need<games::BreakAbleObjects>().variant() == 1)
            break;
    }
    auto& game = bench_support::objectAt(engine, "Game").need<games::RubberBand>();
    auto& cutter = bench_support::objectAt(engine, "Cutter");
    std::vector<platform::SceneObject*> bands; // taken first: each cut band goes at its frame's end
    for (auto& group : game.RuberObjects[game.MainNum]->children())
        for (auto& band : group->children())
            bands.push_back(band.get());
    for (platform::SceneObject* band : bands) {
        platform::Vec3 p = band->transform().position();
        if (band->compareTag("obj1")) p.x -= 0.95f; // clear of the upright bands
        cutter.transform().setPosition(p);
        engine.run(3);
    }
    engine.run(70); // the camera's move to the model
    platform::Camera* camera = platform::Camera::main();
    platform::Vec3 centre = camera->worldToScreenPoint({0, 2.4f, 0});
    engine.input().press({centre.x, centre.y});
    engine.step();
    engine.input().release();
    engine.step();
    if (!engine.trace().has("sound", "Sounds/Smash play"))
        throw std::runtime_error("the model was not smashed");
    engine.trace().clear();
}

void BM_RubberBandSmashFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kFallFrames, smashModel);
}
BENCHMARK(BM_RubberBandSmashFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// The chainsaw game's heaviest moment: the saw held down through the kiwi
// stack, a slice cut every nine frames, each cut copying a new slice and a
// pair of flying halves that live 3 s, while the stack's forty-odd trigger
// colliders turn every frame. One iteration is one frame of that descent;
// the scene is set up again (untimed) before the saw reaches the finish.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/components.h"
#include "games/breaking/chainsaw/knife.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "platform/ui/ui_rect.h"
#include "replayed_moment.h"

namespace {

constexpr int kHeldFrames = 120;

// Loads the kiwi stack without its forbidden wedges, presses the hold button
// and saws until the halves of the first cuts are in the air.
void sawIntoTheStack(platform::Engine& engine) {
    engine.input().release();
    engine.store().setInt("Slice", 0);
    if (!engine.loadSceneNow("Chainsaw")) throw std::runtime_error("the scene did not load");
    engine.step();
    for (auto& child : bench_support::objectAt(engine, "Kiwi").children())
        if (child->name == "Not") child->setActive(false);
    auto button = platform::uiScreenCentre(bench_support::objectAt(engine, "HudCanvas/HoldButton"));
    if (!button) throw std::runtime_error("the hold button is under no canvas");
    engine.input().press(*button);
    engine.run(30);
    if (bench_support::objectAt(engine, "Target/ChainSaw").need<games::Knife>().cuts() == 0)
        throw std::runtime_error("the saw has cut nothing");
    engine.trace().clear();
}

void BM_ChainsawHeldFrame(benchmark::State& state) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    bench_support::timeFramesAfter(state, engine, kHeldFrames, sawIntoTheStack);
}
BENCHMARK(BM_ChainsawHeldFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// The engine's frame overhead: one frame over many active objects, each with
// one component that has a per-frame step.
#include <benchmark/benchmark.h>
#include <string>

#include "platform/engine.h"

namespace {

class Ticker : public platform::Component {
  public:
    void onFrame() override { ++ticks; }
    long ticks = 0;
};

void BM_FrameOverhead(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    platform::Engine engine;
    engine.newScene("Bench");
    for (int i = 0; i < objects; ++i)
        engine.createObject("Object " + std::to_string(i)).add<Ticker>();
    engine.step(); // the starts
    for (auto _ : state)
        engine.step();
    state.SetItemsProcessed(state.iterations() * objects);
}

} // namespace

BENCHMARK(BM_FrameOverhead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

namespace {

class Waiter : public platform::Component {
  public:
    platform::Routine Wait() { co_await platform::seconds(1000); }
    void onCreate() override { startRoutine(Wait()); }
};

// Each object hosts a routine; the whole parent is switched off and on, then
// destroyed. The cost per object should not grow with the number of objects.
void BM_DeactivateAndDestroyRoutineHosts(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    platform::Engine engine;
    engine.newScene("Bench");
    for (auto _ : state) {
        platform::SceneObject& parent = engine.createObject("Parent");
        for (int i = 0; i < objects; ++i)
            engine.createObject("Object", &parent).add<Waiter>();
        parent.setActive(false);
        parent.setActive(true);
        engine.destroy(parent);
        engine.step();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}

} // namespace

BENCHMARK(BM_DeactivateAndDestroyRoutineHosts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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

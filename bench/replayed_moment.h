// Times the frames that follow a heavy moment of a game: `setUp` brings the
// engine to the moment (untimed), then each iteration is one frame; after
// `frames` frames the moment is set up again.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace bench_support {

template <class SetUp>
void timeFramesAfter(benchmark::State& state, platform::Engine& engine, int frames, SetUp setUp) {
    setUp(engine);
    int frame = 0;
    for (auto _ : state) {
        if (frame == frames) {
            state.PauseTiming();
            setUp(engine);
            frame = 0;
            state.ResumeTiming();
        }
        engine.step();
        ++frame;
    }
    state.counters["frames per second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace bench_support

// Times the frames that follow a heavy moment of a game: `setUp` brings the
// engine to the moment (untimed), then each iteration is one frame; after
// `frames` frames the moment is set up again. `beforeFrame(engine, n)`, when
// given, runs before frame n of the moment (0 first), for input the moment
// plays as it goes (a drag); it is timed with the frame.
#pragma once

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "platform/engine.h"

namespace bench_support {

// The active scene's object at this path; a missing one stops the set-up.
inline platform::SceneObject& objectAt(platform::Engine& engine, const char* path) {
    platform::SceneObject* o = engine.activeScene().findPath(path);
    if (!o) throw std::runtime_error(std::string("no object ") + path);
    return *o;
}

template <class SetUp, class BeforeFrame>
void timeFramesAfter(benchmark::State& state, platform::Engine& engine, int frames, SetUp setUp,
                     BeforeFrame beforeFrame) {
    setUp(engine);
    int frame = 0;
    for (auto _ : state) {
        if (frame == frames) {
            state.PauseTiming();
            setUp(engine);
            frame = 0;
            state.ResumeTiming();
        }
        beforeFrame(engine, frame);
        engine.step();
        ++frame;
    }
    state.counters["frames per second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

template <class SetUp>
void timeFramesAfter(benchmark::State& state, platform::Engine& engine, int frames, SetUp setUp) {
    timeFramesAfter(state, engine, frames, setUp, [](platform::Engine&, int) {});
}

} // namespace bench_support

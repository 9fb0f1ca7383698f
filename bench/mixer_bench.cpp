// The window's sound: one device buffer (1024 samples, about 21 ms) mixed from
// 32 voices at once (a burst of popping kernels), with the frame's follow of
// the engine's voices; and the first play of a clip, which makes its sound
// from the recipe (one second of each recipe).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/window/clip_recipes.h"
#include "app/window/mixer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/heard_voice.h"
#include "platform/engine.h"

using namespace platform;

namespace {

constexpr int kRate = 48000;
constexpr int kVoices = 32;

void BM_MixerBufferOf32Voices(benchmark::State& state) {
    Engine engine;
    engine.newScene("Bench");
    AudioClip pop;
    pop.name = "pop";
    pop.length = 1;
    pop.sound = "pop";
    for (int i = 0; i < kVoices; ++i) {
        AudioSource& s = engine.createObject("Voice" + std::to_string(i)).add<AudioSource>();
        s.clip = &pop;
        s.volume = 0.05f;
        s.pitch = 0.9f + 0.01f * static_cast<float>(i);
        s.loop = true; // never runs out
        s.play();
    }
    app::window::Mixer mixer(kRate);
    engine.step();
    mixer.follow(heardVoices(engine)); // makes the clip's sound once
    std::vector<float> buffer(1024);
    for (auto _ : state) {
        engine.step();
        mixer.follow(heardVoices(engine));
        mixer.mix(buffer.data(), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixerBufferOf32Voices)->Unit(benchmark::kMicrosecond);

void BM_ClipRecipeOneSecond(benchmark::State& state) {
    const std::string_view recipe = app::window::clipRecipes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(recipe));
    for (auto _ : state)
        benchmark::DoNotOptimize(app::window::synthesizeClip(recipe, 1.0, kRate));
}
BENCHMARK(BM_ClipRecipeOneSecond)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

} // namespace

// Mixes the engine's voices into one stream of mono samples for the sound
// device. The engine keeps the time: after each frame the game's thread hands
// the mixer the voices that sound (follow); the device's thread takes samples
// as it needs them (mix). A voice new to the mixer starts where the engine
// has it and moves on at its rate (the pitch); one that the engine no longer
// lists (it ended, was stopped or paused, its source went) fades out within
// a few milliseconds. A non-looping voice ends at its clip's length; one
// that has drifted from the engine's position by more than a fifth of a
// second (a hang) is put back there. A clip's samples come from its recipe
// (clip_recipes.h), made the first time it plays; a clip without a recipe
// is silent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/audio/heard_voice.h"

namespace app::window {

class Mixer {
  public:
    explicit Mixer(int sampleRate);
    int sampleRate() const { return sampleRate_; }

    // On the game's thread, after a frame: the voices that sound now.
    void follow(const std::vector<platform::HeardVoice>& voices);
    // On any thread: the next `count` samples, -1..1 (a loud sum is softened
    // above 0.5); silence when nothing plays.
    void mix(float* out, std::size_t count);
    // The voices still sounding or fading.
    std::size_t voiceCount() const;

  private:
    using Samples = std::shared_ptr<const std::vector<float>>;
    struct Voice {
        std::uint64_t id = 0;
        Samples samples;
        double at = 0;   // in samples of the clip
        double step = 1; // clip samples an output sample
        float volume = 1;
        bool looping = false;
        bool ended = false; // played to its end; kept while the engine still lists it
        int fadeLeft = -1;  // output samples until silent; -1 while it is not fading
        bool listed = false;
    };
    Samples samplesOf(const platform::AudioClip& clip);
    void render(Voice& v, float* out, std::size_t count) const;

    int sampleRate_;
    int fadeLength_;
    std::unordered_map<const platform::AudioClip*, Samples> sounds_; // the game's thread only
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
};

} // namespace app::window

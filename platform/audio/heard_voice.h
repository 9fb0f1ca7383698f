// What a sound output reads to play the engine's audio: each voice that
// sounds now (a source's clip or one of its one-shots), where it stands in
// its clip and how fast it moves on. The engine keeps the time; an output
// follows it.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class AudioClip;
class Engine;

struct HeardVoice {
    const AudioClip* clip = nullptr;
    std::uint64_t id = 0; // one play or one-shot: the same for as long as it runs
    double position = 0;  // clip seconds played by the engine's real time now
    float volume = 1;     // the source's volume times the one-shot's scale
    float rate = 1;       // clip seconds a real second: the pitch's size
    bool looping = false;
};

// The voices of the engine's playing sources; paused and stopped ones are not heard.
std::vector<HeardVoice> heardVoices(Engine& engine);

} // namespace platform

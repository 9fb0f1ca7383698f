// The sound device of a windowed run: SDL's audio, fed by the mixer from the
// engine's voices. Without a device the game runs on, silent, after one line
// on standard error; SDL's dummy driver (SDL_AUDIODRIVER=dummy) takes the
// samples and plays them to nothing, and says so in one line too.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/window/mixer.h"
#include "platform/engine.h"

namespace app::window {

class SdlAudio {
  public:
    // Null when no device opens. SDL's video is started already.
    static std::unique_ptr<SdlAudio> open();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // After each frame: the engine's voices for the mixer.
    void follow(platform::Engine& engine);

  private:
    explicit SdlAudio(int sampleRate) : mixer_(sampleRate) {}
    // Starts SDL's audio and opens the device; why not, when that fails.
    std::string openDevice();
    static void SDLCALL fill(void* self, Uint8* stream, int bytes);

    Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool started_ = false; // SDL's audio was started
};

} // namespace app::window

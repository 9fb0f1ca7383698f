#include "app/window/gl/sdl_audio.h"

#include <iostream>
#include <string>

#include "platform/audio/heard_voice.h"

namespace app::window {

namespace {

constexpr int kSampleRate = 48000;
constexpr Uint16 kBufferSamples = 1024; // about 21 ms a buffer

void silent(const std::string& why) {
    std::cerr << "minigames: no sound: " << why << '\n';
}

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown reason";
}

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silent("no audio driver (" + sdlError() + ")");
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio(kSampleRate));
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &SdlAudio::fill;
    wanted.userdata = audio.get();
    // No changes allowed: SDL converts to what the device takes.
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audio->device_ == 0) {
        silent("no audio device (" + sdlError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::string driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    if (driver == "dummy" || driver == "disk")
        silent("SDL's " + driver + " audio driver plays to no speaker");
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    if (device_) SDL_CloseAudioDevice(device_); // waits for the device's thread
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::follow(platform::Engine& engine) {
    mixer_.follow(platform::heardVoices(engine));
}

void SDLCALL SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->mixer_.mix(reinterpret_cast<float*>(stream),
                                             static_cast<std::size_t>(bytes) / sizeof(float));
}

} // namespace app::window

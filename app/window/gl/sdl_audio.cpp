#include "app/window/gl/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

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

// While the audio drivers are tried, their libraries' own complaints (ALSA
// writes several lines when there is no sound card) are kept off standard
// error: the program's one line says what came of it.
class QuietStderr {
  public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_;
};

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
    std::unique_ptr<SdlAudio> audio(new SdlAudio(kSampleRate));
    if (std::string whyNot = audio->openDevice(); !whyNot.empty()) {
        silent(whyNot);
        return nullptr;
    }
    std::string driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    if (driver == "dummy" || driver == "disk")
        silent("SDL's " + driver + " audio driver plays to no speaker");
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

std::string SdlAudio::openDevice() {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return "no audio driver (" + sdlError() + ")";
    started_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &SdlAudio::fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts to what the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return device_ == 0 ? "no audio device (" + sdlError() + ")" : "";
}

SdlAudio::~SdlAudio() {
    if (device_) SDL_CloseAudioDevice(device_); // waits for the device's thread
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::follow(platform::Engine& engine) {
    mixer_.follow(platform::heardVoices(engine));
}

void SDLCALL SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->mixer_.mix(reinterpret_cast<float*>(stream),
                                             static_cast<std::size_t>(bytes) / sizeof(float));
}

} // namespace app::window

// Plays clips. The source keeps the state a game reads back (a play runs for
// the clip's length divided by the pitch, in real time, unless it loops) and
// writes each play, one-shot, pause and stop to the trace as a "sound" line.
// The engine makes no sound: a sound output reads the voices that sound now
// (heard_voice.h) and follows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/registry.h"

namespace platform {

class AudioClip;
struct HeardVoice;

class AudioSource : public Component {
  public:
    AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool playOnStart = false; // plays the clip when the source is enabled

    // Starts the clip from its beginning, also when it was playing.
    void play();
    // Plays a clip over whatever plays, without touching `clip`.
    void playOneShot(AudioClip* oneShot, float volumeScale = 1);
    void pause();
    void unPause();
    // Stops the clip and the one-shots.
    void stop();
    // The clip or a one-shot is still running (not paused, not stopped).
    bool isPlaying() const;
    // Seconds into the clip (at pitch 1).
    float playPosition() const;

    void onEnable() override;
    void onDisable() override;
    // Moves the plays on to the current real time at the current pitch
    // (the audio system does this each frame, so pitch changes count from then).
    void advance();
    // Adds the voices that sound now to `out`.
    void addHeard(std::vector<HeardVoice>& out) const;

    static void describe(Describe<AudioSource>& d);

  private:
    struct Voice {
        double length = 0;   // clip seconds
        double position = 0; // clip seconds played
        bool looping = false;
        const AudioClip* clip = nullptr;
        float scale = 1;      // a one-shot's volume scale
        std::uint64_t id = 0; // tells an output one play from the next
        bool running(double ahead = 0) const;
    };
    double sinceStamp() const;
    void writeTrace(const std::string& what) const;
    void track();

    Voice main_;
    bool mainOn_ = false;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    double stamp_ = 0; // real time the positions were last moved on
};

} // namespace platform

// The four game sound managers. Each keeps its own static instance; the
// popcorn and match-burning managers belong to their scene, the pixel-roller
// and slicer managers survive scene loads (the first one made stays).
#pragma once

#include "shell/sound_manager.h"

namespace shell {

class SoundManagerCorn : public SoundManager<SoundManagerCorn, false> {
  public:
    AudioClip* click = nullptr;
    AudioClip* tapOpen = nullptr;
    AudioClip* air = nullptr;
    AudioClip* metalBreak = nullptr;
    AudioClip* drop = nullptr;
    AudioClip* blast = nullptr;
    AudioClip* corn = nullptr;
    AudioClip* coins = nullptr;
    AudioClip* peeling = nullptr;

    static void describe(platform::Describe<SoundManagerCorn>& d);
};

class SoundManagerMatchBurn : public SoundManager<SoundManagerMatchBurn, false> {
  public:
    AudioClip* click = nullptr;
    AudioClip* drop = nullptr;
    AudioClip* blast = nullptr;

    static void describe(platform::Describe<SoundManagerMatchBurn>& d);
};

class SoundManagerPixelRoller : public SoundManager<SoundManagerPixelRoller, true> {
  public:
    AudioClip* roller = nullptr;
    AudioClip* slide = nullptr;
    AudioClip* breaksound = nullptr;

    static void describe(platform::Describe<SoundManagerPixelRoller>& d);
};

class SoundManagerSlicer : public SoundManager<SoundManagerSlicer, true> {
  public:
    AudioClip* cutting = nullptr;
    AudioClip* click = nullptr;
    AudioClip* tablehit = nullptr;

    // Only stops the effects source; the volume stays.
    void StopPlayingMusicWithVolume() override;
    // Plays unless the effects source plays; the volume stays.
    void PlayMusicInDrag(AudioClip* clip) override;
    // A temporary object named "ISound", destroyed after `timeToDestroy` seconds.
    void PlayIndependentSoundDestroy(AudioClip* clip, float timeToDestroy);
    Routine destroyEfxIndependentGOWtihTime(Handle<SceneObject> object, float timeToDestroy);

    static void describe(platform::Describe<SoundManagerSlicer>& d);
};

} // namespace shell

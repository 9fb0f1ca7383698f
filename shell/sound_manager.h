// The operations shared by the game sound managers: one-shot and looping
// effects on an effects source, a looping background effect on a second
// source, music on a third, and independent one-shots, each on a temporary
// object destroyed after a fixed time. Each manager class keeps its own
// static instance; `instance()` of a class with none hands out an inert
// manager whose operations do nothing.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/fields.h"

namespace shell {

using platform::AudioClip;
using platform::AudioSource;
using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class SoundManagerBase : public platform::Component {
  public:
    Handle<AudioSource> efxSource;
    Handle<AudioSource> musicSource;
    Handle<AudioSource> efxBackgrondSource;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;

    void PlaySingle(AudioClip* clip);
    void PlaySingleAtEnd(AudioClip* clip);
    void PlaySingleAtEndAndStop(AudioClip* clip);
    void StopPlaySingle();
    void RandomizeSfx(const List<AudioClip*>& clips);
    void PlaySingleForSec(AudioClip* clip, float t);
    virtual void StopPlayingMusicWithVolume();
    void PlayMusicInLoop(bool Loop);
    virtual void PlayMusicInDrag(AudioClip* clip);
    void PlayMusicEfxBGInLoop(AudioClip* clip);
    void StopPlayingEfxBGMusicWithVolume();
    void PlayIndependentSound(AudioClip* clip);
    void PlayIndependentSoundRandomPitch(AudioClip* clip, float minPitch, float maxPitch);
    void PlayBackgroundMusic(AudioClip* clip);
    void StopBackgroundMusic();
    void PlayBackgroundMusic();
    void ChangeBackgroundMusic(AudioClip* clip);

    Routine StopClip(float t);
    Routine destroyEfxIndependentGO(Handle<SceneObject> object, float seconds);

  protected:
    // Makes a temporary sound object in the active scene and plays `clip` on it.
    AudioSource& playOnTemporary(AudioClip* clip, std::string name = "Object");
    bool absent_ = false; // the inert stand-in for a missing manager
};

// Registers the shared fields, operations and routines for a manager class.
template <class T> void describeSoundManager(platform::Describe<T>& d) {
    using B = SoundManagerBase;
    d.field("efxSource", &B::efxSource)
        .field("musicSource", &B::musicSource)
        .field("efxBackgrondSource", &B::efxBackgrondSource)
        .field("lowPitchRange", &B::lowPitchRange)
        .field("highPitchRange", &B::highPitchRange)
        .op("StopPlaySingle", static_cast<void (T::*)()>(&B::StopPlaySingle))
        .op("StopPlayingMusicWithVolume", static_cast<void (T::*)()>(&B::StopPlayingMusicWithVolume))
        .op("PlayMusicInLoop", static_cast<void (T::*)(bool)>(&B::PlayMusicInLoop))
        .op("StopPlayingEfxBGMusicWithVolume",
            static_cast<void (T::*)()>(&B::StopPlayingEfxBGMusicWithVolume))
        .op("StopBackgroundMusic", static_cast<void (T::*)()>(&B::StopBackgroundMusic))
        .op("PlayBackgroundMusic", static_cast<void (T::*)()>(&B::PlayBackgroundMusic))
        .routine("StopClip", static_cast<Routine (T::*)(float)>(&B::StopClip));
}

// One manager class: its static instance and how it takes it at creation.
template <class Self, bool KeptAcrossLoads> class SoundManager : public SoundManagerBase {
  public:
    static Self& instance() {
        if (Self* live = instance_.get()) return *live;
        static Self inert;
        inert.absent_ = true;
        return inert;
    }

    void onCreate() override {
        if (!instance_)
            instance_ = this->template handleAs<Self>();
        else if (instance_.get() != this)
            platform::destroy(object());
        // A duplicate is kept too, and removed all the same at the end of its frame.
        if constexpr (KeptAcrossLoads) object().keepAcrossLoads();
    }

  private:
    static inline Handle<Self> instance_;
};

} // namespace shell

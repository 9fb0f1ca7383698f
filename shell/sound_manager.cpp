/*
 * Plays sounds through three audio sources that the operations reconfigure in place. Clip, volume,
 * loop and pitch stay on a source between calls, so an operation that leaves one of them alone
 * plays with whatever was set before. The operations test absent_ before touching a source,
 * because the inert manager from instance() has none assigned. Independent sounds do not share a
 * source: playOnTemporary makes an object for each, and the destroyEfxIndependentGO routine
 * removes it later.
 */
#include "shell/sound_manager.h"

namespace shell {

using platform::Engine;

void SoundManagerBase::PlaySingle(AudioClip* clip) {
    if (absent_) return;
    efxSource->loop = false;
    // Restores the volume that StopPlayingMusicWithVolume leaves at 0.
    efxSource->volume = 1;
    efxSource->clip = clip;
    efxSource->play();
}

void SoundManagerBase::PlaySingleAtEnd(AudioClip* clip) {
    // A call made while an effect is still playing is dropped, not queued. The loop flag keeps the
    // value that PlayMusicInLoop or another call gave it.
    if (absent_ || efxSource->isPlaying()) return;
    efxSource->volume = 1;
    efxSource->clip = clip;
    efxSource->play();
}

void SoundManagerBase::PlaySingleAtEndAndStop(AudioClip* clip) {
    if (absent_ || efxSource->isPlaying()) return;
    efxSource->clip = clip;
    // Clears a loop flag left by PlayMusicInLoop, so the clip ends by itself.
    efxSource->loop = false;
    efxSource->play();
}

void SoundManagerBase::StopPlaySingle() {
    if (absent_) return;
    efxSource->stop();
    // Cleared so that a later PlaySingleAtEnd, which does not set the flag, does not repeat its
    // clip.
    efxSource->loop = false;
}

void SoundManagerBase::RandomizeSfx(const List<AudioClip*>& clips) {
    if (absent_ || clips.empty()) return;
    // The upper bound must be exclusive for the index to stay in the list: 3 clips allow 0, 1 or
    // 2.
    int index = platform::Random::range(0, clips.count());
    float pitch = platform::Random::range(lowPitchRange, highPitchRange);
    efxSource->pitch = pitch;
    efxSource->clip = clips[index];
    efxSource->play();
}

void SoundManagerBase::PlaySingleForSec(AudioClip* clip, float t) {
    if (absent_) return;
    efxSource->clip = clip;
    // Started by name, so the string must match the routine registered in describeSoundManager.
    startRoutine("StopClip", t);
    efxSource->play();
}

void SoundManagerBase::StopPlayingMusicWithVolume() {
    if (absent_) return;
    efxSource->volume = 0;
    efxSource->stop();
}

// Changes only the flag; it neither starts nor stops the source.
void SoundManagerBase::PlayMusicInLoop(bool Loop) {
    if (absent_) return;
    efxSource->loop = Loop;
}

// Can be called repeatedly during a drag, since PlaySingleAtEnd ignores calls until the current
// effect has ended.
void SoundManagerBase::PlayMusicInDrag(AudioClip* clip) {
    PlaySingleAtEnd(clip);
}

void SoundManagerBase::PlayMusicEfxBGInLoop(AudioClip* clip) {
    if (absent_) return;
    efxBackgrondSource->volume = 1;
    efxBackgrondSource->clip = clip;
    efxBackgrondSource->loop = true;
    efxBackgrondSource->play();
}

void SoundManagerBase::StopPlayingEfxBGMusicWithVolume() {
    if (absent_) return;
    efxBackgrondSource->volume = 0;
    efxBackgrondSource->stop();
}

// Returns the source already playing, so that a caller can still adjust it, as the random pitch
// variant does.
AudioSource& SoundManagerBase::playOnTemporary(AudioClip* clip, std::string name) {
    SceneObject& temporary = Engine::current().createObject(std::move(name));
    AudioSource& source = temporary.add<AudioSource>();
    source.clip = clip;
    source.play();
    return source;
}

void SoundManagerBase::PlayIndependentSound(AudioClip* clip) {
    // A null clip is turned away here because its length is read below.
    if (absent_ || !clip) return;
    AudioSource& source = playOnTemporary(clip);
    // The routine gets a handle and not a reference, so after the wait it can tell whether the
    // object still exists.
    Engine::current().startRoutine(*this, destroyEfxIndependentGO(source.object().handle(), clip->length),
                                   "destroyEfxIndependentGO");
}

void SoundManagerBase::PlayIndependentSoundRandomPitch(AudioClip* clip, float minPitch, float maxPitch) {
    if (absent_ || !clip) return;
    AudioSource& source = playOnTemporary(clip);
    source.pitch = platform::Random::range(minPitch, maxPitch);
    // Destroyed after the clip's length at pitch 1, whatever the pitch.
    Engine::current().startRoutine(*this, destroyEfxIndependentGO(source.object().handle(), clip->length),
                                   "destroyEfxIndependentGO");
}

void SoundManagerBase::PlayBackgroundMusic(AudioClip* clip) {
    if (absent_) return;
    efxBackgrondSource->clip = clip;
    efxBackgrondSource->play();
}

void SoundManagerBase::StopBackgroundMusic() {
    if (absent_) return;
    musicSource->volume = 0;
    musicSource->stop();
}

void SoundManagerBase::PlayBackgroundMusic() {
    if (absent_) return;
    // Undoes the 0 set by StopBackgroundMusic, which would otherwise keep the music silent.
    musicSource->volume = 1;
    musicSource->play();
}

// Only exchanges the clip; PlayBackgroundMusic without an argument is the call that starts it.
void SoundManagerBase::ChangeBackgroundMusic(AudioClip* clip) {
    if (absent_) return;
    musicSource->clip = clip;
}

Routine SoundManagerBase::StopClip(float t) {
    co_await platform::seconds(t);
    StopPlaySingle();
}

Routine SoundManagerBase::destroyEfxIndependentGO(Handle<SceneObject> object, float seconds) {
    co_await platform::seconds(seconds);
    // Gone already when its scene ended first.
    if (SceneObject* o = object.get()) platform::destroy(*o);
}

} // namespace shell

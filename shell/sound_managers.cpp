/*
 * Names four sound managers' clip fields for the platform and sets the slicer's own playback
 * rules. Each describe first runs describeSoundManager, then adds that manager's clips. The
 * slicer's drag sounds share efxSource, while an independent sound gets a temporary object and a
 * routine that later removes it.
 */
#include "shell/sound_managers.h"

namespace shell {

void SoundManagerCorn::describe(platform::Describe<SoundManagerCorn>& d) {
    describeSoundManager(d);
    d.field("click", &SoundManagerCorn::click)
        .field("tapOpen", &SoundManagerCorn::tapOpen)
        .field("air", &SoundManagerCorn::air)
        .field("metalBreak", &SoundManagerCorn::metalBreak)
        .field("drop", &SoundManagerCorn::drop)
        .field("blast", &SoundManagerCorn::blast)
        .field("corn", &SoundManagerCorn::corn)
        .field("coins", &SoundManagerCorn::coins)
        .field("peeling", &SoundManagerCorn::peeling);
}

void SoundManagerMatchBurn::describe(platform::Describe<SoundManagerMatchBurn>& d) {
    describeSoundManager(d);
    d.field("click", &SoundManagerMatchBurn::click)
        .field("drop", &SoundManagerMatchBurn::drop)
        .field("blast", &SoundManagerMatchBurn::blast);
}

void SoundManagerPixelRoller::describe(platform::Describe<SoundManagerPixelRoller>& d) {
    describeSoundManager(d);
    d.field("roller", &SoundManagerPixelRoller::roller)
        .field("slide", &SoundManagerPixelRoller::slide)
        .field("breaksound", &SoundManagerPixelRoller::breaksound);
}

void SoundManagerSlicer::StopPlayingMusicWithVolume() {
    if (absent_) return;
    efxSource->stop();
}

void SoundManagerSlicer::PlayMusicInDrag(AudioClip* clip) {
    // A call while the source is playing changes nothing, not even the clip, so repeated calls
    // during a drag don't restart the sound.
    if (absent_ || efxSource->isPlaying()) return;
    efxSource->clip = clip;
    efxSource->play();
}

void SoundManagerSlicer::PlayIndependentSoundDestroy(AudioClip* clip, float timeToDestroy) {
    if (absent_) return;
    AudioSource& source = playOnTemporary(clip, "ISound");
    // The routine gets a handle, not the source reference, because it acts on the object only
    // after a delay.
    platform::Engine::current().startRoutine(
        *this, destroyEfxIndependentGOWtihTime(source.object().handle(), timeToDestroy),
        "destroyEfxIndependentGOWtihTime");
}

// Both parameters are taken by value, so the coroutine keeps its own copies after its caller has
// returned.
Routine SoundManagerSlicer::destroyEfxIndependentGOWtihTime(Handle<SceneObject> object, float timeToDestroy) {
    co_await destroyEfxIndependentGO(std::move(object), timeToDestroy);
}

void SoundManagerSlicer::describe(platform::Describe<SoundManagerSlicer>& d) {
    describeSoundManager(d);
    d.field("cutting", &SoundManagerSlicer::cutting)
        .field("click", &SoundManagerSlicer::click)
        .field("tablehit", &SoundManagerSlicer::tablehit);
}

} // namespace shell

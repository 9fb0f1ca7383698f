/*
 * Looks up a named object's audio source and changes its playback only when the state calls for
 * it.
 */
#include "games/popping/bubble_tea/pouring_sound.h"

#include <string>

#include "platform/engine.h"

namespace games::bubble_tea {

platform::AudioSource& soundNamed(std::string_view objectName) {
    platform::SceneObject* o = platform::find(objectName);
    // Throws instead of returning null, so callers can use the reference without a check.
    if (!o) throw platform::MissingObject("no object named \"" + std::string(objectName) + "\"");
    return o->need<platform::AudioSource>();
}

void playUnlessPlaying(platform::AudioSource& source) {
    // Without this test, a repeated call could restart a sound already running.
    if (!source.isPlaying()) source.play();
}

void stopIfPlaying(platform::AudioSource& source) {
    if (source.isPlaying()) source.stop();
}

void pauseIfPlaying(platform::AudioSource& source) {
    if (source.isPlaying()) source.pause();
}

} // namespace games::bubble_tea

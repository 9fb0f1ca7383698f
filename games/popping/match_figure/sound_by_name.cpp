/*
 * Finds an audio source through its object's name on each call, so no reference is kept across
 * scene reloads.
 */
#include "games/popping/match_figure/sound_by_name.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace games {

namespace {
platform::AudioSource& sourceNamed(std::string_view objectName) {
    platform::SceneObject* o = platform::find(objectName);
    if (!o) throw platform::MissingObject("no object named \"" + std::string(objectName) + "\"");
    return o->need<platform::AudioSource>();
}
} // namespace

void playUnlessPlaying(std::string_view objectName) {
    platform::AudioSource& source = sourceNamed(objectName);
    // A clip still sounding is left to finish, so sticks laid in quick succession do not restart
    // it.
    if (!source.isPlaying()) source.play();
}

void stopSound(std::string_view objectName) {
    sourceNamed(objectName).stop();
}

} // namespace games

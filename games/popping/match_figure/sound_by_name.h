// The match-figure game's sounds: audio sources found by their object's name
// each time ("stick_s", "burning_S"). A missing object or source is a
// MissingObject.
#pragma once

#include <string_view>

namespace games {

// Plays the source's clip unless it is playing already.
void playUnlessPlaying(std::string_view objectName);
void stopSound(std::string_view objectName);

} // namespace games

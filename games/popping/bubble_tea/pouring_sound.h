// The pouring sound: the audio source of the scene object named "Water",
// looked up by name each time. A missing object or source is a MissingObject.
#pragma once

#include <string_view>

#include "platform/audio/audio_source.h"

namespace games::bubble_tea {

// The audio source of the first active object of that name.
platform::AudioSource& soundNamed(std::string_view objectName);

inline constexpr std::string_view kWater = "Water";

void playUnlessPlaying(platform::AudioSource& source);
void stopIfPlaying(platform::AudioSource& source);
void pauseIfPlaying(platform::AudioSource& source);

} // namespace games::bubble_tea

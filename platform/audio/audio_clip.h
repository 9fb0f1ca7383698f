// A sound in the asset catalogue ("clips": {"name": {"length": 1.2, "sound":
// "pop"}}). A clip is known by its name and length; `sound` names the recipe
// a sound output makes its samples from (none: it stays silent). The engine
// plays no samples itself.
#pragma once

#include <string>

#include "platform/asset.h"

namespace platform {

class AudioClip : public Asset {
  public:
    float length = 0;  // seconds at pitch 1
    std::string sound; // the recipe's name; empty for a silent clip
};

} // namespace platform

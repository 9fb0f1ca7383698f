// A sound in the asset catalogue ("clips": {"name": {"length": 1.2}}). There
// is no sound output; a clip is known by its name and length.
#pragma once

#include "platform/asset.h"

namespace platform {

class AudioClip : public Asset {
  public:
    float length = 0; // seconds at pitch 1
};

} // namespace platform

// Marks a camera as the sprite toolkit's own: sits on an object with a Camera.
#pragma once

#include "platform/camera.h"
#include "platform/registry.h"

namespace platform {

class SpriteSetCamera : public Component {
  public:
    // The camera of the first active, enabled marker; null when there is none.
    static Camera* camera();
    static void describe(Describe<SpriteSetCamera>&) {}
};

} // namespace platform

/*
 * Looks for the sprite toolkit's camera afresh on each call, passing over markers whose own camera
 * is absent or disabled.
 */
#include "platform/render/sprite_set_camera.h"

#include "platform/engine.h"

namespace platform {

Camera* SpriteSetCamera::camera() {
    for (SpriteSetCamera* marker : findComponents<SpriteSetCamera>())
        if (marker->enabled())
            if (auto* cam = marker->object().get<Camera>(); cam && cam->enabled()) return cam;
    return nullptr;
}

} // namespace platform

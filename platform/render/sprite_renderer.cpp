#include "platform/render/sprite_renderer.h"

#include "platform/fields.h"
#include "platform/render/sprite.h"

namespace platform {

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return {{0, 0, 0}, {0, 0, 0}};
    Vec2 size = sprite->size();
    Vec2 centre{(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y};
    if (flipX) centre.x = -centre.x;
    if (flipY) centre.y = -centre.y;
    return {{centre.x, centre.y, 0}, {size.x, size.y, 0}};
}

void SpriteRenderer::describe(Describe<SpriteRenderer>& d) {
    d.base<Renderer>()
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY);
}

} // namespace platform

/*
 * Turns a sprite's pixel rectangle into world units, counting a pixelsPerUnit of zero or less as
 * 1.
 */
#include "platform/render/sprite.h"

namespace platform {

Vec2 Sprite::size() const {
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    return {rect.width / ppu, rect.height / ppu};
}

} // namespace platform

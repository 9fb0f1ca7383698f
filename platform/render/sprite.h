// A picture cut from a texture: its rectangle in the texture's pixels, the
// pivot it is placed by, and how many pixels make one world unit.
#pragma once

#include "platform/asset.h"
#include "platform/math.h"

namespace platform {

class Texture;

struct PixelRect {
    float x = 0, y = 0, width = 100, height = 100;
};

class Sprite : public Asset {
  public:
    Texture* texture = nullptr;
    PixelRect rect;
    // A fraction of the rectangle: (0.5, 0.5) is its centre.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // The size in world units.
    Vec2 size() const;
};

} // namespace platform

// Shows a sprite tinted by a colour, optionally mirrored.
#pragma once

#include "platform/math.h"
#include "platform/render/renderer.h"

namespace platform {

class Sprite;

class SpriteRenderer : public Renderer {
  public:
    Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle around its pivot, in the object's own space.
    Bounds localBounds() const override;
    static void describe(Describe<SpriteRenderer>& d);
};

} // namespace platform

// Shows a sprite tinted by a colour, optionally mirrored.
//
// Scene fields: "sprite", "color" (white), "flipX", "flipY" (false),
// "outline" (empty), and the renderer fields.
//
// The outline is a convex polygon in the object's own space, inside the
// sprite's rectangle: only that part of the sprite shows (the piece slicer
// writes it). Without one the whole rectangle shows.
#pragma once

#include <vector>

#include "platform/handle.h"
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
    List<Vec2> outline;

    // The sprite's rectangle around its pivot, in the object's own space;
    // the outline's box when there is one.
    Bounds localBounds() const override;
    // The polygon shown, in the object's own space: the outline, else the
    // rectangle's corners anticlockwise from its bottom left; empty without a sprite.
    std::vector<Vec2> shape() const;
    // Where a point of the object's own space lies on the sprite's texture,
    // 0..1 of the texture (of the sprite's rectangle when it has no texture),
    // by the sprite's rectangle, pivot and the flips.
    Vec2 textureCoordAt(Vec2 local) const;

    static void describe(Describe<SpriteRenderer>& d);
};

} // namespace platform

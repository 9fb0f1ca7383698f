/*
 * Works out where a sprite lies in its object's space and which point of the texture belongs to a
 * point there. The pivot is the origin of that space, and the flips mirror about it. localBounds
 * and shape share rectangleOf and prefer the outline when there is one, while textureCoordAt
 * always goes by the whole rectangle.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/fields.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

namespace {

// The sprite's rectangle in the object's own space, flips applied.
void rectangleOf(const SpriteRenderer& r, Vec2& lo, Vec2& hi) {
    Vec2 size = r.sprite->size();
    // With a width of 2 and pivot.x of 0 the centre is at 1 and the rectangle spans 0 to 2; flipX
    // moves the centre to -1, giving -2 to 0.
    Vec2 centre{(0.5f - r.sprite->pivot.x) * size.x, (0.5f - r.sprite->pivot.y) * size.y};
    if (r.flipX) centre.x = -centre.x;
    if (r.flipY) centre.y = -centre.y;
    lo = centre - size * 0.5f;
    hi = centre + size * 0.5f;
}

} // namespace

Bounds SpriteRenderer::localBounds() const {
    // Tested before the sprite, so an outline gives a box even when there is no sprite, although
    // shape() is then empty.
    if (!outline.empty()) {
        std::vector<Vec3> points;
        for (Vec2 p : outline)
            points.push_back({p.x, p.y, 0});
        return boundsOf(points);
    }
    if (!sprite) return {{0, 0, 0}, {0, 0, 0}};
    Vec2 lo, hi;
    rectangleOf(*this, lo, hi);
    Vec2 centre = (lo + hi) * 0.5f, size = hi - lo;
    return {{centre.x, centre.y, 0}, {size.x, size.y, 0}};
}

std::vector<Vec2> SpriteRenderer::shape() const {
    if (!sprite) return {};
    if (!outline.empty()) return {outline.begin(), outline.end()};
    Vec2 lo, hi;
    rectangleOf(*this, lo, hi);
    return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

Vec2 SpriteRenderer::textureCoordAt(Vec2 local) const {
    if (!sprite) return {};
    Vec2 size = sprite->size();
    // The fraction across the sprite's own rectangle, from its left and bottom edges.
    float fx = size.x > 0 ? local.x / size.x : 0, fy = size.y > 0 ? local.y / size.y : 0;
    // With the pivot at 0.5, a point a quarter of the width to the right gives 0.75, or 0.25 when
    // flipped.
    fx = flipX ? sprite->pivot.x - fx : sprite->pivot.x + fx;
    fy = flipY ? sprite->pivot.y - fy : sprite->pivot.y + fy;
    const Texture* t = sprite->texture;
    if (!t || t->width <= 0 || t->height <= 0) return {fx, fy};
    // A rectangle at x 100, 50 wide, in a texture 200 wide puts its middle at 125 / 200 = 0.625.
    return {(sprite->rect.x + fx * sprite->rect.width) / static_cast<float>(t->width),
            (sprite->rect.y + fy * sprite->rect.height) / static_cast<float>(t->height)};
}

void SpriteRenderer::describe(Describe<SpriteRenderer>& d) {
    d.base<Renderer>()
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("outline", &SpriteRenderer::outline);
}

} // namespace platform

/*
 * Measures the view and the sprite once, at start, so a later change of screen or sprite size does
 * not move the limits.
 */
#include "games/crafts/pixel_roller/ps_boundaries_orthographic.h"

#include <algorithm>

#include "platform/fields.h"
#include "platform/render/sprite_renderer.h"

namespace games {

using platform::Vec3;

void PSBoundariesOrthographic::onStart() {
    platform::Vec2 screen = platform::Engine::current().screenSize();
    Vec3 corner = MainCamera->screenToWorldPoint({screen.x, screen.y, MainCamera->transform().position().z});
    screenBounds = {corner.x, corner.y};
    Vec3 extents = object().need<platform::SpriteRenderer>().bounds().extents();
    objectWidth = extents.x;
    objectHeight = extents.y;
}

// With a sprite wider than the view the lower bound wins, as the clamp's
// order gives.
void PSBoundariesOrthographic::onLateFrame() {
    Vec3 p = transform().position();
    // The extents are half sizes, so with a half-width of 1 and a view edge at 9 the centre's x is
    // held to -8..8. A half-width of 10 makes the bounds 1 and -1, and x sits at 1.
    p.x = std::max(objectWidth - screenBounds.x, std::min(p.x, screenBounds.x - objectWidth));
    p.y = std::max(objectHeight - screenBounds.y, std::min(p.y, screenBounds.y - objectHeight));
    transform().setPosition(p);
}

void PSBoundariesOrthographic::describe(platform::Describe<PSBoundariesOrthographic>& d) {
    d.field("MainCamera", &PSBoundariesOrthographic::MainCamera);
}

} // namespace games

/*
 * Makes the six component types of the shape and colour game known to the platform registry, each
 * under its own name.
 */
#include "games/crafts/shape_colours/register.h"

#include "games/crafts/shape_colours/ball_color_and_shape.h"
#include "games/crafts/shape_colours/color_blinker.h"
#include "games/crafts/shape_colours/hit_balls.h"
#include "games/crafts/shape_colours/mouse_position.h"
#include "games/crafts/shape_colours/shapel_colors.h"
#include "games/crafts/shape_colours/throw_items.h"

namespace games {

void registerShapeColours() {
    platform::registry().add<ShapelColors>("ShapelColors");
    platform::registry().add<ThrowItems>("ThrowItems");
    platform::registry().add<HitBalls>("HitBalls");
    platform::registry().add<MousePosition>("MousePosition");
    platform::registry().add<ColorBlinker>("ColorBlinker");
    // This component has no effect on play, but it keeps its entry because the scene still places
    // it.
    platform::registry().add<BallColorAndShape>("BallColorAndShape");
}

} // namespace games

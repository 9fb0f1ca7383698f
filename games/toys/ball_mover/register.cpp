/*
 * Adds the ball mover's two component types to the platform registry, each under its class name.
 */
#include "games/toys/ball_mover/register.h"

#include "games/toys/ball_mover/ball_controller.h"
#include "games/toys/ball_mover/gear_rotate.h"

namespace games {

void registerBallMover() {
    platform::registry().add<BallController>("BallController");
    platform::registry().add<GearRotate>("GearRotate");
}

} // namespace games

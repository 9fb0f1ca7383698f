// Registers the ball mover toy's component types by their scene names.
#pragma once

namespace games {

void registerBallMover();

} // namespace games

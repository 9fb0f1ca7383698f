/*
 * Adds the vanishing puzzle's two component types to the platform registry, each under its class
 * name.
 */
#include "games/puzzles/vanishing/register.h"

#include "games/puzzles/vanishing/drag_obj1.h"
#include "games/puzzles/vanishing/vanishing_scene.h"

namespace games {

void registerVanishingPuzzle() {
    platform::registry().add<vanishingscene>("vanishingscene");
    platform::registry().add<drag_obj1>("drag_obj1");
}

} // namespace games

/*
 * Adds the wall demolition components to the platform registry, each under a string equal to its
 * class name; a scene that names a component has to use exactly that string.
 */
#include "games/breaking/wall_demolition/register.h"

#include "games/breaking/wall_demolition/destruction_1.h"
#include "games/breaking/wall_demolition/drag_new.h"
#include "games/breaking/wall_demolition/follow_mouse.h"
#include "games/breaking/wall_demolition/hit_obj.h"

namespace games {

void registerWallDemolition() {
    platform::registry().add<destruction_1>("destruction_1");
    platform::registry().add<hitObj>("hitObj");
    platform::registry().add<followMouse>("followMouse");
    platform::registry().add<drag_new>("drag_new");
}

} // namespace games

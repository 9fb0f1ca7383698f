/*
 * Ties the controller, the hand's trigger and the hand's drag to the names by which the scene
 * refers to them.
 */
#include "games/crafts/massage/register.h"

#include "games/crafts/massage/hand_script.h"
#include "games/crafts/massage/hit_body.h"
#include "games/crafts/massage/massage_script.h"

namespace games {

void registerMassage() {
    platform::registry().add<massageScript>("massageScript");
    platform::registry().add<hitBody>("hitBody");
    platform::registry().add<handScript>("handScript");
}

} // namespace games

/*
 * Adds the push-pin game's controller and its pin-catching component to the registry under their
 * names.
 */
#include "games/crafts/push_pin/register.h"

#include "games/crafts/push_pin/for_shape_making.h"
#include "games/crafts/push_pin/push_pin_art.h"

namespace games {

void registerPushPin() {
    platform::registry().add<PushPinArt>("PushPinArt");
    platform::registry().add<ForShapeMaking>("ForShapeMaking");
}

} // namespace games

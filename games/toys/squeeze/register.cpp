/*
 * Ties the level's controller and its trigger component to their type names for scenes.
 */
#include "games/toys/squeeze/register.h"

#include "games/toys/squeeze/attach_with_hand.h"
#include "games/toys/squeeze/squize_3d.h"

namespace games {

void registerSqueeze() {
    platform::registry().add<Squize3D>("Squize3D");
    platform::registry().add<AttachWithHand>("AttachWithHand");
}

} // namespace games

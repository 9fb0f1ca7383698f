/*
 * Adds the three conveyor components to the platform's registry under the exact strings that scene
 * data uses to name them, so both must change together.
 */
#include "games/popping/red_chilli/register.h"

#include "games/popping/red_chilli/final_position_check.h"
#include "games/popping/red_chilli/rigid_body_active.h"
#include "games/popping/red_chilli/sort_spot.h"

namespace games {

void registerRedChilli() {
    platform::registry().add<SortSpot>("SortSpot");
    platform::registry().add<FinalPositionCheck>("FinalPositionCheck");
    platform::registry().add<RigidBodyActive>("RigidBodyActive");
}

} // namespace games

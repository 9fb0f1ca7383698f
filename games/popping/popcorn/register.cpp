/*
 * Hands seven component types to the platform's registry, each under a string spelled like its
 * class. Scene data finds a type by that string, so renaming one here means renaming it there too,
 * while the class itself may change freely.
 */
#include "games/popping/popcorn/register.h"

#include "games/popping/popcorn/corn_anim.h"
#include "games/popping/popcorn/corn_manager.h"
#include "games/popping/popcorn/liquid_corn.h"
#include "games/popping/popcorn/peal_leaf.h"
#include "games/popping/popcorn/raycast_corn.h"
#include "games/popping/popcorn/rotate_corn.h"
#include "games/popping/popcorn/time_bar.h"

namespace games {

void registerPopcorn() {
    platform::registry().add<CornManager>("CornManager");
    platform::registry().add<PealLeaf>("PealLeaf");
    platform::registry().add<RotateCorn>("RotateCorn");
    platform::registry().add<CornAnim>("CornAnim");
    platform::registry().add<TimeBar>("TimeBar");
    platform::registry().add<RaycastCorn>("RaycastCorn");
    platform::registry().add<LiquidCorn>("LiquidCorn");
}

} // namespace games

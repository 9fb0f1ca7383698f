/*
 * Ties four component types to the names scenes use for them; a name here has to stay equal to the
 * one in the scene data, whatever the class is called.
 */
#include "games/breaking/brick_blast/register.h"

#include "games/breaking/brick_blast/brick_breaker.h"
#include "games/breaking/brick_blast/canon_fire.h"
#include "games/breaking/brick_blast/explosion.h"
#include "games/breaking/brick_blast/shape_creator.h"

namespace games {

void registerBrickBlast() {
    platform::registry().add<BrickBreaker>("BrickBreaker");
    platform::registry().add<CanonFire>("CanonFire");
    platform::registry().add<Explosion>("Explosion");
    platform::registry().add<ShapeCreator>("ShapeCreator");
}

} // namespace games

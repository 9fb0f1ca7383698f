/*
 * Ties each component class of this game to the string that scenes use for it. The strings are
 * independent of the C++ names, so renaming a class leaves its scenes working as long as the
 * string here stays the same. A new component type needs its own line.
 */
#include "games/popping/match_figure/register.h"

#include "games/popping/match_figure/create_fire_particles.h"
#include "games/popping/match_figure/for_misle_move.h"
#include "games/popping/match_figure/for_object_active.h"
#include "games/popping/match_figure/match_box.h"
#include "games/popping/match_figure/match_collsion.h"
#include "games/popping/match_figure/match_move.h"
#include "games/popping/match_figure/match_stick_manager.h"

namespace games {

void registerMatchFigure() {
    platform::registry().add<MatchBox>("MatchBox");
    platform::registry().add<MatchMove>("MatchMove");
    platform::registry().add<CreateFireParticles>("CreateFireParticles");
    platform::registry().add<ForObjectActive>("ForObjectActive");
    platform::registry().add<MatchCollsion>("MatchCollsion");
    platform::registry().add<SphareCollision>("SphareCollision");
    platform::registry().add<MatchStickManager>("MatchStickManager");
    platform::registry().add<ForMisleMove>("ForMisleMove");
}

} // namespace games

/*
 * Maps three strings to component classes in the platform's registry; the strings are separate
 * from the class names, so renaming a class leaves its key unchanged.
 */
#include "games/popping/pair_matching/register.h"

#include "games/popping/pair_matching/checker1.h"
#include "games/popping/pair_matching/collect_objects.h"
#include "games/popping/pair_matching/match_3d_drag.h"

namespace games {

void registerPairMatching() {
    platform::registry().add<CollectObjects>("CollectObjects");
    platform::registry().add<checker1>("checker1");
    platform::registry().add<Match3DDrag>("Match3DDrag");
}

} // namespace games

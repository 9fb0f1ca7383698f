/*
 * Adds the lip art controller, the repair trigger and the drag to the registry under the strings
 * scenes use.
 */
#include "games/crafts/lip_art/register.h"

#include "games/crafts/lip_art/drag_for_lip_art.h"
#include "games/crafts/lip_art/face_2_lip.h"
#include "games/crafts/lip_art/hit_damage.h"

namespace games {

void registerLipArt() {
    platform::registry().add<face2Lip>("face2Lip");
    platform::registry().add<hitDamage>("hitDamage");
    platform::registry().add<drag_ForLipArt>("drag_ForLipArt");
}

} // namespace games

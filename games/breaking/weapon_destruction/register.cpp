/*
 * Adds the game's components to the platform's registry, each under a string equal to its class
 * name. Scenes refer to a type by that string, so a renamed class must still be added under the
 * old one.
 */
#include "games/breaking/weapon_destruction/register.h"

#include "games/breaking/weapon_destruction/bullet_script.h"
#include "games/breaking/weapon_destruction/camerat_rotate.h"
#include "games/breaking/weapon_destruction/destruction_main.h"
#include "games/breaking/weapon_destruction/gola_script.h"
#include "games/breaking/weapon_destruction/stone_script.h"

namespace games {

void registerWeaponDestruction() {
    platform::registry().add<DestructionMain>("DestructionMain");
    platform::registry().add<BulletScript>("BulletScript");
    platform::registry().add<GolaScript>("GolaScript");
    platform::registry().add<StoneScript>("StoneScript");
    platform::registry().add<CameratRotate>("CameratRotate");
}

} // namespace games

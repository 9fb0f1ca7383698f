/*
 * Enters the grenade toy's component types in the shared platform registry; scenes refer to them
 * by these strings, which therefore stay fixed if a class is renamed.
 */
#include "games/breaking/grenade/register.h"

#include "games/breaking/grenade/grenade_scene_handler.h"
#include "games/breaking/grenade/pin_drag.h"
#include "games/breaking/grenade/shake.h"
#include "games/breaking/grenade/swipe_detector.h"

namespace games {

void registerGrenade() {
    platform::registry().add<GrenadeSceneHandler>("GrenadeSceneHandler");
    platform::registry().add<PinDrag>("PinDrag");
    platform::registry().add<SwipeDetector>("SwipeDetector");
    platform::registry().add<Shake>("Shake");
}

} // namespace games

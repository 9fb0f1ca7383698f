/*
 * Wraps two platform lookups that treat a miss differently: no controller gives an empty handle
 * and lets the caller go on, while no main camera throws at once.
 */
#include "games/breaking/grenade/find_grenade.h"

#include "games/breaking/grenade/grenade_scene_handler.h"

namespace games {

platform::Handle<GrenadeSceneHandler> findGrenade() {
    auto* found = platform::findComponent<GrenadeSceneHandler>();
    return found ? found->handleAs<GrenadeSceneHandler>() : platform::Handle<GrenadeSceneHandler>{};
}

platform::Camera& mainCamera() {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) throw platform::MissingObject("no main camera");
    return *camera;
}

} // namespace games

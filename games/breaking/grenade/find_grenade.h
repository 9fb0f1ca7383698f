// What the grenade's helpers look up: the scene's one controller, found at
// their start, and the main camera.
#pragma once

#include "platform/camera.h"
#include "platform/handle.h"

namespace games {

class GrenadeSceneHandler;

// The scene's GrenadeSceneHandler; empty when it has none, so that using it
// is one error line.
platform::Handle<GrenadeSceneHandler> findGrenade();
// The main camera; none is a MissingObject.
platform::Camera& mainCamera();

} // namespace games

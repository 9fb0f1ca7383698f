/*
 * Projects the mouse position through the main camera, looked up again on each call, and drops the
 * depth, so callers choose their own z.
 */
#include "games/breaking/fruit_juice/pointer_world.h"

#include "platform/camera.h"
#include "platform/engine.h"

namespace games::fruit_juice {

platform::Vec2 pointerWorldPoint() {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) throw platform::MissingObject("no main camera");
    platform::Vec3 p = camera->screenToWorldPoint(platform::Input::mousePosition());
    return {p.x, p.y};
}

} // namespace games::fruit_juice

/*
 * Finds a scene object by path and turns it into a pixel position a script can press, or throws
 * the reason why it has none.
 */
#include "app/screen_point.h"

#include <stdexcept>

#include "platform/camera.h"
#include "platform/ui/ui_rect.h"

namespace app {

using platform::Vec2;

platform::SceneObject* objectAtPath(platform::Engine& engine, std::string_view path) {
    // The active scene wins when both hold the same path.
    if (auto* o = engine.activeScene().findPath(path)) return o;
    return engine.keptScene().findPath(path);
}

Vec2 screenPointOf(const platform::SceneObject& object) {
    if (auto centre = platform::uiScreenCentre(object)) return *centre;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) throw std::runtime_error("there is no main camera to place " + object.path() + " on screen");
    platform::Vec3 p = camera->worldToScreenPoint(object.transform().position());
    // Tested before the bounds, since a point behind the camera can still project to coordinates
    // inside the screen.
    if (p.z <= 0) throw std::runtime_error(object.path() + " is behind the main camera");
    Vec2 screen = camera->pixelSize();
    if (p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y)
        throw std::runtime_error(object.path() + " is off screen");
    return {p.x, p.y};
}

} // namespace app

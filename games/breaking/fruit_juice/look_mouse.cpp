/*
 * Turns the object towards the pointer during a drag, which begins only if the controller has
 * moves left at the press and lasts until the release.
 */
#include "games/breaking/fruit_juice/look_mouse.h"

#include <cmath>

#include "games/breaking/fruit_juice/cutting.h"
#include "platform/camera.h"
#include "platform/fields.h"

namespace games {

using platform::Input;
using platform::Vec2;
using platform::Vec3;

void LookMouse::onFrame() {
    if (Input::mouseDown(0) && level->need<Cutting>().Moves > 0) drag = true;
    if (Input::mouseUp(0)) {
        drag = false;
        return;
    }
    if (!drag) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) throw platform::MissingObject("no main camera");
    Vec3 a = camera->worldToViewportPoint(transform().position());
    Vec3 b = camera->screenToViewportPoint(Input::mousePosition());
    transform().setEulerAngles({0, -120, 60 + AngleBetweenTwoPoints({a.x, a.y}, {b.x, b.y})});
}

// Both points must be in the same space, here the viewport. The factor turns radians into degrees
// and flips the sign: a = (0.5, 0.5) and b = (0.5, 0.75) give 90, hence a z angle of 150.
float LookMouse::AngleBetweenTwoPoints(Vec2 a, Vec2 b) {
    return std::atan2(a.y - b.y, a.x - b.x) * -57.29578f;
}

void LookMouse::describe(platform::Describe<LookMouse>& d) {
    d.field("level", &LookMouse::level);
}

} // namespace games

/*
 * Sums sideways pointer movement into a yaw angle while the button is held and writes it as the
 * whole rotation, with the other two angles at zero.
 */
#include "games/breaking/weapon_destruction/camerat_rotate.h"

#include "platform/fields.h"

namespace games {

using platform::Input;

void CameratRotate::onFrame() {
    if (Input::mouseDown(0)) {
        camcheck = true;
    } else if (Input::mouseUp(0)) {
        camcheck = false;
    } else if (camcheck) {
        yaw += speedH * Input::axis("Mouse X");
        transform().setEulerAngles({0, yaw, 0});
    }
}

void CameratRotate::describe(platform::Describe<CameratRotate>& d) {
    d.field("speedH", &CameratRotate::speedH).field("speedV", &CameratRotate::speedV);
}

} // namespace games

/*
 * Keeps the pointer position from one frame to the next and turns the object by the scaled
 * difference. m_rotating lets a running drag skip the ray test, so the pointer may leave the
 * object without stopping the turn.
 */
#include "games/popping/popcorn/rotate_corn.h"

#include "platform/fields.h"
#include "platform/physics/physics.h"

namespace games {

using platform::Input;

namespace {
constexpr float kRayLength = 1000;
}

void RotateCorn::onCreate() {
    if (platform::Camera* main = platform::Camera::main()) m_camera = main->handleAs<platform::Camera>();
}

void RotateCorn::onFrame() {
    platform::Vec3 pointer = Input::mousePosition();
    // With no drag running, a ray that misses ends the frame here, before the press below is
    // looked at.
    if (!touchAnywhere && !m_rotating) {
        platform::Ray ray = m_camera->screenPointToRay(pointer);
        if (!platform::Physics::raycast(ray, kRayLength, targetLayer)) return;
    }
    if (Input::mouseDown(0)) {
        m_rotating = true;
        // Starting from the press point makes the first difference 0, so the cob doesn't jump.
        m_previousX = pointer.x;
        m_previousY = pointer.y;
    }
    if (Input::mouseHeld(0)) {
        float dx = (pointer.x - m_previousX) * rotationRate;
        float dy = (pointer.y - m_previousY) * rotationRate;
        // Sideways movement turns about y, vertical movement about x: 10 pixels right at rate 3
        // gives -30 degrees about y, or 30 with invertX.
        platform::Vec3 turn{yRotation ? (invertY ? dy : -dy) : 0, xRotation ? (invertX ? dx : -dx) : 0, 0};
        transform().rotate(turn, true);
        m_previousX = pointer.x;
        m_previousY = pointer.y;
    }
    if (Input::mouseUp(0)) m_rotating = false;
}

void RotateCorn::describe(platform::Describe<RotateCorn>& d) {
    d.field("targetLayer", &RotateCorn::targetLayer)
        .field("rotationRate", &RotateCorn::rotationRate)
        .field("xRotation", &RotateCorn::xRotation)
        .field("yRotation", &RotateCorn::yRotation)
        .field("invertX", &RotateCorn::invertX)
        .field("invertY", &RotateCorn::invertY)
        .field("touchAnywhere", &RotateCorn::touchAnywhere);
}

} // namespace games

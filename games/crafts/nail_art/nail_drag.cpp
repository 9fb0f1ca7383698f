/*
 * Handles one pointer per frame in a fixed order: press, release, move, then the subclass's
 * afterMove().
 */
#include "games/crafts/nail_art/nail_drag.h"

#include "platform/scene_object.h"

namespace games {

using platform::Input;
using platform::SceneObject;

void NailDrag::onFrame() {
    if (Input::mouseDown(0)) {
        platform::Camera& camera = camera_.get();
        platform::RaycastHit hit;
        SceneObject* hitObject = platform::objectUnderPointer(camera, hit);
        if (hitObject && hitObject->name == object().name) {
            target = hitObject->handle();
            isMouseDrag = true;
            old_pos = target->transform().position();
            drag_.begin(camera, old_pos);
        }
    }
    if (Input::mouseUp(0)) {
        // Cleared before the move below, which would otherwise pull the target back to the pointer
        // after released() has placed it.
        isMouseDrag = false;
        if (target && target->name == object().name) released(*target);
    }
    if (isMouseDrag && target) target->transform().setPosition(drag_.follow(camera_.get()));
    afterMove();
}

} // namespace games

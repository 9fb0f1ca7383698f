/*
 * Moves an object with the pointer in three steps: a press picks it by raycast and records the
 * grip in drag_, the following frames place it where drag_ says, and the release ends the hold.
 * Limits are checked after the move, so a target named "machine" is first placed and then pulled
 * back.
 */
#include "games/breaking/wall_demolition/drag_new.h"

#include "platform/fields.h"
#include "platform/tween/tween.h"
#include "platform/vector_text.h"

namespace games {

using platform::Input;
using platform::SceneObject;

namespace {

// Where the machine snaps back to past each edge of the box.
constexpr float kRightX = 7.5f;
constexpr float kLeftX = -14.4f;
constexpr float kLowY = 3.15f;
constexpr float kHighY = 173.8f;
constexpr float kSnapTime = 0.01f;

} // namespace

void drag_new::onFrame() {
    if (Input::mouseDown(0)) {
        platform::Camera& camera = camera_.get();
        platform::RaycastHit hit;
        SceneObject* hitObject = platform::objectUnderPointer(camera, hit);
        if (hitObject && hitObject->name == object().name) {
            // The match is by name, so the object hit may be another one with the same name;
            // target keeps the one really held.
            target = hitObject->handle();
            isMouseDrag = true;
            platform::Vec3 at = target->transform().position();
            platform::logLine("target position :" + platform::vectorText(at));
            drag_.begin(camera, at);
        }
    }
    // Handled before the move, so the frame of the release no longer shifts the target. Past the
    // next line target is set, because isMouseDrag only becomes true together with it.
    if (Input::mouseUp(0)) isMouseDrag = false;
    if (!isMouseDrag) return;

    target->transform().setPosition(drag_.follow(camera_.get()));
    if (target->name == "machine") snapMachine(*target);
}

// The four tests one after another, each on the position as it stands.
void drag_new::snapMachine(SceneObject& machine) const {
    auto linear = platform::Ease::Linear;
    // The tests read the world position, while the tweens take coordinates relative to the
    // machine's parent.
    if (machine.transform().position().x > Xgreater)
        platform::localMoveX(machine, kRightX, kSnapTime).ease(linear);
    if (machine.transform().position().x < posXless)
        platform::localMoveX(machine, kLeftX, kSnapTime).ease(linear);
    if (machine.transform().position().y < Yless)
        platform::localMoveY(machine, kLowY, kSnapTime).ease(linear);
    if (machine.transform().position().y > Ygreater)
        platform::localMoveY(machine, kHighY, kSnapTime).ease(linear);
}

void drag_new::describe(platform::Describe<drag_new>& d) {
    d.field("old_pos", &drag_new::old_pos)
        .field("Xgreater", &drag_new::Xgreater)
        .field("posXless", &drag_new::posXless)
        .field("Ygreater", &drag_new::Ygreater)
        .field("Yless", &drag_new::Yless);
}

} // namespace games

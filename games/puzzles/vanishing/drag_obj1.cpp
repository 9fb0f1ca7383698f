/*
 * Carries a piece from press to snap by the track and snap rules looked up from its object's name.
 * Each frame of a drag moves the target, clamps this piece to its track and hides the hint, and
 * only then tests the window, so the test sees the clamped position. A snap removes the component
 * and sets the shared `moveIt`.
 */
#include "games/puzzles/vanishing/drag_obj1.h"

#include "games/puzzles/vanishing/piece_rules.h"
#include "games/puzzles/vanishing/vanishing_scene.h"
#include "platform/fields.h"
#include "platform/tween/tween.h"
#include "platform/vector_text.h"

namespace games {

using platform::Input;
using platform::SceneObject;
using platform::Vec3;

void drag_obj1::onStart() {
    // The name is the lookup key, so a piece renamed without a matching rule stops here with an
    // exception.
    rules_ = vanishing::rulesFor(object().name);
    if (!rules_)
        throw platform::MissingObject("no track or snap for a piece named \"" + object().name + "\"");
}

bool drag_obj1::insideWindow(Vec3 local) const {
    return xgreater < local.x && local.x < xless && ygreater < local.z && local.z < yless;
}

void drag_obj1::onFrame() {
    if (Input::mouseDown(0)) {
        platform::Camera& camera = camera_.get();
        platform::RaycastHit hit;
        SceneObject* hitObject = platform::objectUnderPointer(camera, hit);
        target = hitObject ? hitObject->handle() : platform::Handle<SceneObject>{};
        if (hitObject && hitObject->name == object().name) {
            isMouseDrag = true;
            Vec3 at = target->transform().position();
            platform::logLine("target position :" + platform::vectorText(at));
            drag_.begin(camera, at);
        }
    }
    // Tested after the press, so a press and release within one frame moves nothing.
    if (Input::mouseUp(0)) isMouseDrag = false;
    if (!isMouseDrag) return;

    target->transform().setPosition(drag_.follow(camera_.get()));
    if (rules_) vanishing::clampToTrack(*rules_, transform());
    SceneObject& hint = *platform::findNeeded("vanishingScene").need<vanishingscene>().ind2;
    platform::pauseTweens(hint);
    hint.setActive(false);
    if (!rules_ || !insideWindow(transform().localPosition())) return;
    platform::Color colour = myclr;
    SceneObject& piece = object();
    platform::destroy(*this);
    rules_->snap(piece, colour);
    vanishingscene::moveIt = true;
}

void drag_obj1::describe(platform::Describe<drag_obj1>& d) {
    d.field("xgreater", &drag_obj1::xgreater)
        .field("xless", &drag_obj1::xless)
        .field("ygreater", &drag_obj1::ygreater)
        .field("yless", &drag_obj1::yless)
        .field("myclr", &drag_obj1::myclr);
}

} // namespace games

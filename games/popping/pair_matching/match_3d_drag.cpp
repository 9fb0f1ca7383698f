/*
 * Polls the mouse once a frame and moves the picked object through a stored handle. A press casts
 * a ray and keeps what it hits, but only a hit whose name equals the carrier's starts the drag.
 * The move at the end of onFrame then runs until the button is released.
 */
#include "games/popping/pair_matching/match_3d_drag.h"

#include <algorithm>

#include "platform/fields.h"
#include "platform/transform.h"
#include "platform/vector_text.h"

namespace games {

using platform::Input;
using platform::SceneObject;
using platform::Vec3;

namespace {

constexpr float kHeight = 4;
constexpr float kMinX = -4, kMaxX = 4;
constexpr float kMinZ = -18, kMaxZ = -1;

} // namespace

SceneObject* Match3DDrag::ReturnClickedObject(platform::RaycastHit& hit) {
    return platform::objectUnderPointer(camera_.get(), hit);
}

bool Match3DDrag::targetNamedAsThis() const {
    return target && target->name == object().name;
}

void Match3DDrag::onFrame() {
    if (Input::mouseDown(0)) {
        platform::RaycastHit hit;
        SceneObject* hitObject = ReturnClickedObject(hit);
        // Each press replaces the target, so a press that hits nothing clears the earlier one.
        target = hitObject ? hitObject->handle() : platform::Handle<SceneObject>{};
        if (targetNamedAsThis()) {
            isMouseDrag = true;
            Vec3 at = target->transform().position();
            platform::logLine("target position :" + platform::vectorText(at));
            drag_.begin(camera_.get(), at);
        }
    }
    if (Input::mouseUp(0)) {
        isMouseDrag = false;
        if (targetNamedAsThis()) platform::logLine("working in up");
    }
    if (!isMouseDrag || !target) return;
    Vec3 w = drag_.follow(camera_.get());
    // The pointer's height is ignored: a followed point of (6, 1, -20) puts the target at (4, 4,
    // -18).
    target->transform().setPosition({std::clamp(w.x, kMinX, kMaxX), kHeight, std::clamp(w.z, kMinZ, kMaxZ)});
}

void Match3DDrag::describe(platform::Describe<Match3DDrag>& d) {
    d.field("isMouseDrag", &Match3DDrag::isMouseDrag);
}

} // namespace games

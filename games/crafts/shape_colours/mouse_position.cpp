/*
 * Projects the pointer into the scene once a frame and moves the object to the spot found.
 */
#include "games/crafts/shape_colours/mouse_position.h"

#include "platform/input.h"
#include "platform/physics/physics.h"

namespace games {

namespace {

constexpr float kHeight = 1;

} // namespace

void MousePosition::onFrame() {
    platform::Ray ray = camera_.get().screenPointToRay(platform::Input::mousePosition());
    platform::RaycastHit hit;
    if (!platform::Physics::raycast(ray, hit, platform::kInfinity, platform::kDefaultRaycastLayers)) return;
    // The hit's own height is dropped: a hit at (2, 0.4, 3) gives (2, 1, 3).
    transform().setPosition({hit.point.x, kHeight, hit.point.z});
}

void MousePosition::describe(platform::Describe<MousePosition>&) {}

} // namespace games

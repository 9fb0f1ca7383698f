/*
 * Turns the component's waypoints into a path tween, which gets its own copy of the points when it
 * is made.
 */
#include "platform/tween/tween_path.h"

#include "platform/fields.h"
#include "platform/scene_object.h"

namespace platform {

void TweenPath::describe(Describe<TweenPath>& d) {
    d.field("waypoints", &TweenPath::waypoints);
    d.field("local", &TweenPath::local);
    describeShared(d);
}

Tween TweenPath::make() {
    return moveAlongPath(object(), {waypoints.begin(), waypoints.end()}, duration, local);
}

} // namespace platform

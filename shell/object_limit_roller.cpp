/*
 * Applies the limits in each frame callback, so a move made elsewhere can pass them only until
 * this component's next turn.
 */
#include "shell/object_limit_roller.h"

#include "platform/fields.h"

namespace shell {

void ObjectLimitRoller::onFrame() {
    platform::Transform& t = transform();
    // The limits are in the parent's space. With the defaults, (1.5, -0.2, 0.5) becomes (1, 0,
    // 0.5).
    t.setLocalPosition(platform::limit(t.localPosition(), {minX, minY, minZ}, {maxX, maxY, maxZ}));
}

void ObjectLimitRoller::describe(platform::Describe<ObjectLimitRoller>& d) {
    d.field("minX", &ObjectLimitRoller::minX)
        .field("maxX", &ObjectLimitRoller::maxX)
        .field("minY", &ObjectLimitRoller::minY)
        .field("maxY", &ObjectLimitRoller::maxY)
        .field("minZ", &ObjectLimitRoller::minZ)
        .field("maxZ", &ObjectLimitRoller::maxZ);
}

} // namespace shell

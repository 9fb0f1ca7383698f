#include "shell/object_limit_roller.h"

#include "platform/fields.h"

namespace shell {

namespace {
// Below the minimum: the minimum; otherwise above the maximum: the maximum.
// With the minimum above the maximum every value ends at one of the two.
float limit(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
} // namespace

void ObjectLimitRoller::onFrame() {
    platform::Transform& t = transform();
    t.setLocalPosition({limit(t.localPosition().x, minX, maxX), limit(t.localPosition().y, minY, maxY),
                        limit(t.localPosition().z, minZ, maxZ)});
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

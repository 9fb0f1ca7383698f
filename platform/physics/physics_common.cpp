/*
 * Folds a chain of parents into one hash, so that comparing two numbers reveals a moved or
 * re-parented ancestor, and supplies an object's unsigned scale and tree depth.
 */
#include "platform/physics/physics_common.h"

#include <cmath>

namespace platform::physics_detail {

namespace {
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}
} // namespace

std::uint64_t chainStamp(const SceneObject* from, const SceneObject* stopAt) {
    std::uint64_t h = 1469598103934665603ull;
    for (const SceneObject* o = from; o; o = o->parent()) {
        h = mix(h, reinterpret_cast<std::uintptr_t>(o));
        // The address of `stopAt` is already mixed in, so only its version is left out.
        if (o == stopAt) break;
        h = mix(h, o->transform().version());
    }
    return h;
}

Vec3 absLossyScale(const Transform& t) {
    Vec3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

int depthOf(const SceneObject& o) {
    int d = 0;
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        ++d;
    return d;
}

} // namespace platform::physics_detail

// Pieces the 3D and 2D worlds share: transform-chain stamps and the delivery
// of an event to an object's components. Only the physics sources include this.
#pragma once

#include <cstdint>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace platform::physics_detail {

// Changes whenever a transform from `from` up to the root (stopping at
// `stopAt`, whose own writes do not count) is written or re-parented.
std::uint64_t chainStamp(const SceneObject* from, const SceneObject* stopAt = nullptr);

Vec3 absLossyScale(const Transform& t);
int depthOf(const SceneObject& o);

inline bool deliverable(const SceneObject& o) {
    return o.activeInHierarchy() && !o.destroyRequested();
}

// Calls f(component) guarded on each component of `o` (the enabled ones only
// when asked), stopping as soon as the object is switched off or destroyed.
// The physics parts hear none of these events and are passed over.
template <class F> void deliver(SceneObject& o, const char* handler, bool enabledOnly, F&& f) {
    if (!deliverable(o)) return;
    Engine& engine = Engine::current();
    std::size_t n = o.components().size();
    for (std::size_t i = 0; i < n && i < o.components().size(); ++i) {
        if (!deliverable(o)) return;
        Component* comp = o.components()[i].get();
        if (comp->destroyRequested() || comp->isPhysicsPart() || (enabledOnly && !comp->isActiveAndEnabled()))
            continue;
        engine.guard(comp, handler, [&] { f(*comp); });
    }
}

// The same to a collider's object and, when its body is on another object, to the body's object.
template <class F>
void deliverToSides(SceneObject* colliderObject, SceneObject* bodyObject, const char* handler, F&& f) {
    if (colliderObject) deliver(*colliderObject, handler, false, f);
    if (bodyObject && bodyObject != colliderObject) deliver(*bodyObject, handler, false, f);
}

} // namespace platform::physics_detail

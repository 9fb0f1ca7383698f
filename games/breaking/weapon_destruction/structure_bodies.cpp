/*
 * Hands a structure's rigid bodies over to physics, one at a time or as a hierarchy, and counts
 * what is still active in it.
 */
#include "games/breaking/weapon_destruction/structure_bodies.h"

#include "platform/physics/rigid_body.h"

namespace games {

using platform::RigidBody;
using platform::SceneObject;

namespace {
void fall(RigidBody& body) {
    // Both switches are needed: a kinematic body ignores gravity, and a free one without gravity
    // would only hang in place.
    body.isKinematic = false;
    body.useGravity = true;
}
} // namespace

void dropBody(SceneObject& object) {
    fall(object.need<RigidBody>());
}

void dropHierarchy(SceneObject& object) {
    for (RigidBody* body : object.getAllInChildren<RigidBody>())
        fall(*body);
}

int countActiveObjects(const SceneObject& object) {
    // An inactive object ends the walk for its whole branch. A root with three active children,
    // one of them holding one active child, gives 1 + 3 + 1 = 5; switching that middle child off
    // gives 3.
    if (!object.activeInHierarchy()) return 0;
    int count = 1;
    for (auto& child : object.children())
        count += countActiveObjects(*child);
    return count;
}

} // namespace games

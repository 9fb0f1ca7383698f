/*
 * Switches the rigid body of an item tagged "obj" or "enemy" from kinematic to falling; its parent
 * stays as it was, and other tags are ignored.
 */
#include "games/popping/red_chilli/rigid_body_active.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace games {

void RigidBodyActive::onEnterTrigger(platform::Collider& other) {
    platform::SceneObject& item = other.object();
    if (!item.compareTag("obj") && !item.compareTag("enemy")) return;
    auto& body = item.need<platform::RigidBody>();
    body.useGravity = true;
    body.isKinematic = false;
}

void RigidBodyActive::describe(platform::Describe<RigidBodyActive>&) {}

} // namespace games

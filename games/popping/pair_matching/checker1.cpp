/*
 * Holds a piece still while it is inside the trigger, and leaving reverses the two body settings
 * made on entry. Both callbacks skip other tags, so a seated piece, tagged "obj1", is left alone.
 */
#include "games/popping/pair_matching/checker1.h"

#include "games/popping/pair_matching/collect_objects.h"
#include "games/popping/pair_matching/table_places.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/transform.h"

namespace games {

void checker1::onEnterTrigger(platform::Collider& other) {
    platform::SceneObject& o = other.object();
    if (!o.compareTag("obj")) return;
    platform::logLine("Working");
    o.transform().setPosition(pair_matching::kParkingPlace);
    // With the drag still on, dragTarget would start another move on the next frame and pull the
    // piece away.
    level->clearDrag();
    auto& body = o.need<platform::RigidBody>();
    body.isKinematic = true;
    body.useGravity = false;
}

void checker1::onLeaveTrigger(platform::Collider& other) {
    platform::SceneObject& o = other.object();
    if (!o.compareTag("obj")) return;
    platform::logLine("Exit");
    auto& body = o.need<platform::RigidBody>();
    body.isKinematic = false;
    body.useGravity = true;
}

void checker1::describe(platform::Describe<checker1>& d) {
    d.field("level", &checker1::level);
}

} // namespace games

/*
 * Passes particle hits on as a named message and changes balls as they meet the glass's triggers.
 * The three components keep no state of their own between calls.
 */
#include "games/popping/bubble_tea/glass_triggers.h"

#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace games {

namespace {
constexpr float kSettledDrag = 3;
}

void GrassTrigger::onParticleHit(platform::SceneObject&) {
    platform::logLine("Grass Ground");
    // The hit object is not looked at, so whatever particles land here count as a hit. Without a
    // receiver the hit is only logged.
    if (receiverObject) receiverObject->sendMessage(MethodNameToCall);
}

void GrassTrigger::onParticleTrigger(platform::SceneObject&) {
    platform::logLine("Grass ");
}

void GrassTrigger::describe(platform::Describe<GrassTrigger>& d) {
    d.field("receiverObject", &GrassTrigger::receiverObject)
        .field("MethodNameToCall", &GrassTrigger::MethodNameToCall);
}

void ChangeLayerOnTrigger::onInsideTrigger(platform::Collider& other) {
    platform::SceneObject& o = other.object();
    // New balls start on layer "Balls". Repeating this each step is harmless, as it writes the
    // same values.
    o.layer = platform::layerNamed("Default");
    o.need<platform::RigidBody>().drag = kSettledDrag;
}

void ChangeLayerOnTrigger::describe(platform::Describe<ChangeLayerOnTrigger>&) {}

void ParentChange::onEnterTrigger(platform::Collider& other) {
    other.object().setParent(&object(), true);
}

void ParentChange::describe(platform::Describe<ParentChange>&) {}

} // namespace games

/*
 * Turns one contact of the ball into the end of the round. Bodies within the radius are released
 * from their kinematic hold and pushed outward, the scene's blast object plays its sound, the ball
 * is destroyed, and the event makes BrickBreaker start its end-screen delay.
 */
#include "games/breaking/brick_blast/explosion.h"

#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "shell/event_manager.h"
#include "shell/vibration_manager.h"

namespace games {

namespace {
constexpr const char* kGroundTag = "Respawn";
constexpr float kUpwardsModifier = 3;
} // namespace

void Explosion::onContactEnter(const platform::Contact& contact) {
    platform::logLine("enter");
    if (contact.object().compareTag(kGroundTag)) return;
    platform::Vec3 at = transform().position();
    for (platform::Collider* hit : platform::Physics::overlapSphere(at, radius)) {
        if (hit->object().compareTag(kGroundTag)) continue;
        auto* body = hit->object().get<platform::RigidBody>();
        if (!body) continue;
        // The body must be dynamic before the push, since a kinematic one would not respond to the
        // force.
        body->isKinematic = false;
        body->useGravity = true;
        body->addExplosionForce(power, at, radius, kUpwardsModifier);
    }
    platform::SceneObject* blast = platform::find("blast");
    if (!blast) throw platform::MissingObject("no object named \"blast\"");
    // The sound sits on a separate object, so destroying the ball does not cut it off.
    blast->need<platform::AudioSource>().play();
    platform::destroy(object());
    shell::VibrationManager::Instance().ContinueVibaration(0.2f, 0.2f, 4);
    shell::EventManager::TriggerEvent("ShowFinalScreen");
}

void Explosion::describe(platform::Describe<Explosion>& d) {
    d.field("radius", &Explosion::radius).field("power", &Explosion::power);
}

} // namespace games

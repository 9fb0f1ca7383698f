/*
 * Spreads fire from one touched stick to its neighbours in two steps. MatchCollsion reacts to the
 * first contact by building a sphere under the touched stick, and SphareCollision, added to that
 * sphere, reacts to what the growing sphere meets. The sphere also hosts the waits it starts, so
 * its lifetime limits them.
 */
#include "games/popping/match_figure/match_collsion.h"

#include "games/popping/match_figure/match_stick_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/primitive_object.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace games {

using platform::SceneObject;
using platform::Vec3;

namespace {
constexpr Vec3 kSphereAt{0, 0, -0.9f};
constexpr Vec3 kSphereScale{0.225f, 0.194f, 0.23f};
constexpr float kSphereGrownScale = 25;
constexpr float kSphereGrowth = 1.8f;
} // namespace

void MatchCollsion::onEnterTrigger(platform::Collider& other) {
    SceneObject& touched = other.object();
    platform::logLine(touched.name);
    // Switched off first, so the head sets off no second sphere on another stick.
    object().setActive(false);
    SceneObject& sphere = platform::createPrimitive(platform::PrimitiveType::Sphere);
    sphere.need<platform::MeshRenderer>().setEnabled(false);
    // A trigger: it meets the sticks' solid colliders as it grows, lets the
    // flame's particles through, and never pushes a stick that falls inside it.
    sphere.need<platform::Collider>().isTrigger = true;
    sphere.setParent(&touched, false);
    sphere.transform().setLocalPosition(kSphereAt);
    sphere.transform().setLocalScale(kSphereScale);
    sphere.transform().setLocalRotation(platform::Quat{});
    // The callback runs 1.8 s later and the sphere may be destroyed before then, so it holds a
    // handle and checks it.
    platform::Handle<SceneObject> grown = sphere.handle();
    platform::scaleTo(sphere, kSphereGrownScale, kSphereGrowth).onComplete([grown] {
        if (grown) grown->setActive(false);
    });
    sphere.add<SphareCollision>();
    sphere.add<platform::RigidBody>().isKinematic = true;
}

void MatchCollsion::describe(platform::Describe<MatchCollsion>&) {}

void SphareCollision::onEnterTrigger(platform::Collider& other) {
    SceneObject& stick = other.object();
    platform::logLine(stick.name);
    // Anything without a stick's fire as its child 0 is passed over.
    if (stick.childCount() == 0) return;
    SceneObject& fire = stick.child(0);
    auto* flame = fire.get<platform::ParticleSystem>();
    if (!flame) return;
    flame->play();
    // The 0.9 s wait runs on the sphere: a stick reached at 0.5 s starts to char at 1.4 s, but one
    // reached at 1.0 s would need 1.9 s and only gets its flame.
    if (auto* manager = fire.get<MatchStickManager>()) startRoutine(manager->co_Start());
}

void SphareCollision::describe(platform::Describe<SphareCollision>&) {}

} // namespace games

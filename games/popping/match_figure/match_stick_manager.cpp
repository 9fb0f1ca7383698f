/*
 * Burns a single stick in timed steps, acting on the parent of the object it sits on. co_Start
 * only returns the waiting routine for a caller to host; when the wait is over, co_BurnStick runs
 * on the manager itself and swaps meshes, frees the body and raises the end event.
 */
#include "games/popping/match_figure/match_stick_manager.h"

#include "platform/fields.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "shell/event_manager.h"

namespace games {

using platform::Handle;
using platform::Routine;

namespace {

// The wait before the burning, on whatever host runs it.
Routine startAfterAWhile(Handle<MatchStickManager> manager) {
    co_await platform::seconds(0.9f);
    // Started on the manager and not on the waiting host, so the burning goes on after that host
    // is switched off.
    if (manager) manager->startRoutine(manager->co_BurnStick());
}

} // namespace

void MatchStickManager::onStart() {
    burnMaterials = {black, wood};
}

Routine MatchStickManager::co_Start() {
    return startAfterAWhile(handleAs<MatchStickManager>());
}

Routine MatchStickManager::co_BurnStick() {
    platform::SceneObject* parent = object().parent();
    if (!parent) throw platform::MissingObject("the stick fire " + object().path() + " is on no stick");
    platform::SceneObject& stick = *parent;
    auto& filter = stick.need<platform::MeshFilter>();
    filter.mesh = Mesh1;
    stick.need<platform::MeshRenderer>().setMaterials(burnMaterials);
    co_await platform::seconds(0.2f);
    filter.mesh = Mesh2;
    co_await platform::seconds(0.2f);
    filter.mesh = Mesh3;
    co_await platform::seconds(0.2f);
    filter.mesh = Mesh4;
    co_await platform::seconds(platform::Random::range(0.1f, 0.3f));
    // Made solid before gravity comes on, so the falling stick can rest on other colliders instead
    // of passing through them.
    stick.need<platform::CapsuleCollider>().isTrigger = false;
    auto& body = stick.need<platform::RigidBody>();
    body.useGravity = true;
    body.isKinematic = false;
    co_await platform::seconds(3);
    // Comes 3.7 to 3.9 s after the burning began: 0.6 s of meshes, 0.1 to 0.3 s at random, then 3
    // s. Each burning stick raises it for itself.
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

void MatchStickManager::describe(platform::Describe<MatchStickManager>& d) {
    d.field("Mesh1", &MatchStickManager::Mesh1)
        .field("Mesh2", &MatchStickManager::Mesh2)
        .field("Mesh3", &MatchStickManager::Mesh3)
        .field("Mesh4", &MatchStickManager::Mesh4)
        .field("black", &MatchStickManager::black)
        .field("wood", &MatchStickManager::wood);
}

} // namespace games

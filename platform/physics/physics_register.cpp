/*
 * Enters the 3D and 2D physics components in the shared registry, each under a string equal to its
 * class name. Collider and Collider2D are entered beside the concrete colliders, and a component
 * class not listed here is not registered by this function.
 */
#include "platform/builtins.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/sphere_collider.h"

namespace platform {

void registerPhysicsComponents() {
    registry().add<RigidBody>("RigidBody");
    registry().add<Collider>("Collider");
    registry().add<BoxCollider>("BoxCollider");
    registry().add<SphereCollider>("SphereCollider");
    registry().add<CapsuleCollider>("CapsuleCollider");
    registry().add<MeshCollider>("MeshCollider");
    registry().add<RigidBody2D>("RigidBody2D");
    registry().add<Collider2D>("Collider2D");
    registry().add<PolygonCollider2D>("PolygonCollider2D");
    registry().add<BoxCollider2D>("BoxCollider2D");
    registry().add<ParticleSystem>("ParticleSystem");
}

} // namespace platform

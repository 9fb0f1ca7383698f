// Temporary definitions while the worlds are being built.
#include "platform/physics/box_collider.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene_object.h"

namespace platform {
namespace physics_detail {
// Empty but complete: the defaulted destructor of PhysicsWorld below needs the full type to
// destroy what impl_ owns.
struct WorldImpl {};
struct World2DImpl {};
} // namespace physics_detail

SceneObject& RaycastHit::object() const {
    return collider->object();
}
// Gives the collider's transform even when rigidBody is set.
Transform& RaycastHit::transform() const {
    return collider->transform();
}
SceneObject& Contact::object() const {
    return collider->object();
}
// As with a ray hit, rigidBody is not consulted.
Transform& Contact::transform() const {
    return collider->transform();
}
// Valid indices run from 0 to pointCount - 1, so a contact with no points throws for every index.
const ContactPoint& Contact::point(int i) const {
    if (i < 0 || i >= pointCount) throw MissingObject("contact point past the end");
    return points[static_cast<std::size_t>(i)];
}
SceneObject& RaycastHit2D::object() const {
    return collider->object();
}
SceneObject& Contact2D::object() const {
    return collider->object();
}

RigidBody::~RigidBody() = default;
// Reads zero whatever setVelocity() was given, since the setters drop their argument. Code that
// sets a velocity and reads it back does not get it.
Vec3 RigidBody::velocity() const {
    return {};
}
void RigidBody::setVelocity(Vec3) {}
Vec3 RigidBody::angularVelocity() const {
    return {};
}
void RigidBody::setAngularVelocity(Vec3) {}
// Position and rotation are default values and do not follow the object's transform.
Vec3 RigidBody::position() const {
    return {};
}
Quat RigidBody::rotation() const {
    return {};
}
// Forces, torques and explosions are dropped in every ForceMode; nothing is stored for a later
// step.
void RigidBody::addForce(Vec3, ForceMode) {}
void RigidBody::addRelativeForce(Vec3, ForceMode) {}
void RigidBody::addTorque(Vec3, ForceMode) {}
void RigidBody::addRelativeTorque(Vec3, ForceMode) {}
void RigidBody::addExplosionForce(float, Vec3, float, float, ForceMode) {}
// A body never reports that it has come to rest, so code waiting for that goes on waiting.
bool RigidBody::isSleeping() const {
    return false;
}
void RigidBody::wakeUp() {}
void RigidBody::onEnable() {}
void RigidBody::onDisable() {}
void RigidBody::describe(Describe<RigidBody>&) {}

Collider::~Collider() = default;
// Null for every collider, even one that sits below a body, so callers must be ready for it.
RigidBody* Collider::attachedBody() const {
    return nullptr;
}
// Reports a miss and leaves the hit argument as it was. An earlier result may still be in it, so
// only the return value tells.
bool Collider::raycast(const Ray&, RaycastHit&, float) const {
    return false;
}
// Hands the point back, so the distance measured from it to the collider comes out as 0.
Vec3 Collider::closestPoint(Vec3 p) const {
    return p;
}
void Collider::onEnable() {}
void Collider::onDisable() {}
void Collider::onCreate() {}
void Collider::describe(Describe<Collider>&) {}
// A default ColliderShape, which does not reflect the collider's own fields. The other collider
// kinds below do the same.
ColliderShape BoxCollider::shape() const {
    return {};
}
void BoxCollider::describe(Describe<BoxCollider>&) {}
// Leaves the collider's fields as they are.
void BoxCollider::fitToMesh() {}
ColliderShape SphereCollider::shape() const {
    return {};
}
void SphereCollider::describe(Describe<SphereCollider>&) {}
void SphereCollider::fitToMesh() {}
ColliderShape CapsuleCollider::shape() const {
    return {};
}
void CapsuleCollider::describe(Describe<CapsuleCollider>&) {}
void CapsuleCollider::fitToMesh() {}
ColliderShape MeshCollider::shape() const {
    return {};
}
void MeshCollider::describe(Describe<MeshCollider>&) {}
void MeshCollider::fitToMesh() {}

ParticleSystem::~ParticleSystem() = default;
// Only the flag changes. With emit(), spawn() and advance() empty, a playing system gains no
// particles.
void ParticleSystem::play() {
    playing_ = true;
}
void ParticleSystem::stop() {
    playing_ = false;
}
// Acts on the particle list itself and does not touch playing_, so clearing does not stop the
// system.
void ParticleSystem::clear() {
    particles_.clear();
}
void ParticleSystem::emit(int) {}
void ParticleSystem::onEnable() {}
void ParticleSystem::onDisable() {}
void ParticleSystem::describe(Describe<ParticleSystem>&) {}
void ParticleSystem::advance(float, Vec3) {}
void ParticleSystem::spawn() {}

// All three overloads report a miss and do not write to a hit they are given.
bool Physics::raycast(const Ray&, RaycastHit&, float, int) {
    return false;
}
bool Physics::raycast(Vec3, Vec3, RaycastHit&, float, int) {
    return false;
}
bool Physics::raycast(const Ray&, float, int) {
    return false;
}
std::vector<RaycastHit> Physics::raycastAll(const Ray&, float, int) {
    return {};
}
std::vector<Collider*> Physics::overlapSphere(Vec3, float, int) {
    return {};
}
// Constant: after setGravity({0, -5, 0}) this still returns -9.81 along y. PhysicsWorld::gravity()
// below answers the same, so both ways of asking agree.
Vec3 Physics::gravity() {
    return {0, -9.81f, 0};
}
void Physics::setGravity(Vec3) {}

// The methods below answer with constants and do not go through impl_, so they work whether or not
// it holds anything.
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::onPhysicsStep(float) {}
void PhysicsWorld::onInput() {}
void PhysicsWorld::onSceneUnloaded() {}
Vec3 PhysicsWorld::gravity() const {
    return {0, -9.81f, 0};
}
void PhysicsWorld::setGravity(Vec3) {}
// Unlike a cast that clears its result first, this leaves the hit argument untouched on its way to
// false.
bool PhysicsWorld::raycast(const Ray&, RaycastHit&, float, int) {
    return false;
}
std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray&, float, int) {
    return {};
}
std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3, float, int) {
    return {};
}
void PhysicsWorld::sync() {}
// Both counts stay 0 even after add(), which records nothing.
int PhysicsWorld::bodyCount() const {
    return 0;
}
int PhysicsWorld::colliderCount() const {
    return 0;
}
// Adding and removing leave the component's own fields alone, so the calls may come in any order
// or be repeated.
void PhysicsWorld::add(Collider&) {}
void PhysicsWorld::remove(Collider&) {}
void PhysicsWorld::add(RigidBody&) {}
void PhysicsWorld::remove(RigidBody&) {}
void PhysicsWorld::add(ParticleSystem&) {}
void PhysicsWorld::remove(ParticleSystem&) {}

RigidBody2D::~RigidBody2D() = default;
// The 2D body behaves like the 3D one: setters and forces are dropped and the getters return zero.
Vec2 RigidBody2D::velocity() const {
    return {};
}
void RigidBody2D::setVelocity(Vec2) {}
float RigidBody2D::angularVelocity() const {
    return 0;
}
void RigidBody2D::setAngularVelocity(float) {}
Vec2 RigidBody2D::position() const {
    return {};
}
void RigidBody2D::addForce(Vec2, ForceMode) {}
void RigidBody2D::onEnable() {}
void RigidBody2D::onDisable() {}
void RigidBody2D::describe(Describe<RigidBody2D>&) {}
Collider2D::~Collider2D() = default;
// Null for every 2D collider.
RigidBody2D* Collider2D::attachedBody() const {
    return nullptr;
}
void Collider2D::onEnable() {}
void Collider2D::onDisable() {}
void Collider2D::describe(Describe<Collider2D>&) {}
// No outlines at all, rather than one empty outline; loops over the result do not run.
std::vector<std::vector<Vec2>> PolygonCollider2D::polygons() const {
    return {};
}
void PolygonCollider2D::describe(Describe<PolygonCollider2D>&) {}
std::vector<std::vector<Vec2>> BoxCollider2D::polygons() const {
    return {};
}
void BoxCollider2D::describe(Describe<BoxCollider2D>&) {}
std::vector<RaycastHit2D> Physics2D::lineCastAll(Vec2, Vec2, int) {
    return {};
}
// Returns a default hit instead of a flag, so callers have to test the hit itself.
RaycastHit2D Physics2D::lineCast(Vec2, Vec2, int) {
    return {};
}
// Fixed like the 3D value, and equal to what PhysicsWorld2D::gravity() returns; neither setter
// changes it.
Vec2 Physics2D::gravity() {
    return {0, -9.81f};
}
void Physics2D::setGravity(Vec2) {}
PhysicsWorld2D::PhysicsWorld2D() = default;
PhysicsWorld2D::~PhysicsWorld2D() = default;
void PhysicsWorld2D::onPhysicsStep(float) {}
void PhysicsWorld2D::onSceneUnloaded() {}
Vec2 PhysicsWorld2D::gravity() const {
    return {0, -9.81f};
}
void PhysicsWorld2D::setGravity(Vec2) {}
// Empty for every line and mask, the same answer the static facade gives.
std::vector<RaycastHit2D> PhysicsWorld2D::lineCastAll(Vec2, Vec2, int) {
    return {};
}
void PhysicsWorld2D::sync() {}
void PhysicsWorld2D::add(Collider2D&) {}
void PhysicsWorld2D::remove(Collider2D&) {}
void PhysicsWorld2D::add(RigidBody2D&) {}
void PhysicsWorld2D::remove(RigidBody2D&) {}

} // namespace platform

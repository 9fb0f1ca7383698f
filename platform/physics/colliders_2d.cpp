/*
 * Adds 2D colliders to the current engine's PhysicsWorld2D while they are enabled, and turns their
 * fields into polygons with the offset applied and the scale left out. Removal goes through the
 * stored world_.
 */
#include "platform/fields.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_2d_internal.h"
#include "platform/physics/polygon_collider_2d.h"

namespace platform {

Collider2D::~Collider2D() {
    if (world_) world_->remove(*this);
}

void Collider2D::describe(Describe<Collider2D>& d) {
    d.field("isTrigger", &Collider2D::isTrigger);
    d.field("offset", &Collider2D::offset);
}

void Collider2D::onEnable() {
    Engine::current().service<PhysicsWorld2D>().add(*this);
}
void Collider2D::onDisable() {
    if (world_) world_->remove(*this);
}

RigidBody2D* Collider2D::attachedBody() const {
    if (record_) {
        // The record's body can be stale until the world has synced.
        if (world_ && world_->impl().structureDirty) world_->sync();
        return record_->body ? record_->body->body : nullptr;
    }
    // Disabled bodies are skipped, and the search goes on upwards.
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (auto* b = o->get<RigidBody2D>(); b && b->enabled()) return b;
    return nullptr;
}

std::vector<std::vector<Vec2>> PolygonCollider2D::polygons() const {
    std::vector<Vec2> poly;
    for (Vec2 p : points)
        poly.push_back(p + offset);
    // Always one polygon, with the points in their given order; no points give one empty polygon.
    return {poly};
}

void PolygonCollider2D::describe(Describe<PolygonCollider2D>& d) {
    d.base<Collider2D>();
    d.field("points", &PolygonCollider2D::points);
}

std::vector<std::vector<Vec2>> BoxCollider2D::polygons() const {
    Vec2 h = size * 0.5f;
    // Counter-clockwise from the lower left: size (2, 1) with offset (1, 0) starts at (0, -0.5).
    return {{offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
             offset + Vec2{-h.x, h.y}}};
}

void BoxCollider2D::describe(Describe<BoxCollider2D>& d) {
    d.base<Collider2D>();
    d.field("size", &BoxCollider2D::size);
}

} // namespace platform

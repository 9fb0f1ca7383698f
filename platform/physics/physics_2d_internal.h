// The 2D world's own records over Box2D. Only the physics sources include this.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_common.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/scene_object.h"

namespace platform::physics_detail {

struct Body2DRecord;

// The b2World owns its b2Body and b2Fixture objects, so the raw pointers in these records free
// nothing. A body leaves through b2World::DestroyBody, which deletes its fixtures too and leaves
// pointers to them dangling.
struct Collider2DRecord {
    Collider2D* collider = nullptr;
    Handle<Collider2D> handle;
    unsigned serial = 0;
    Body2DRecord* body = nullptr;
    b2Body* ownBody = nullptr; // the static body of a collider without a body
    // A Box2D polygon is convex and limited in vertices, so one outline may need several fixtures.
    std::vector<b2Fixture*> fixtures;
    std::vector<std::vector<Vec2>> applied;
    Vec3 appliedScale{1, 1, 1};
    bool appliedTrigger = false;
    bool built = false;
    std::uint64_t stamp = 0;
};

struct Body2DRecord {
    RigidBody2D* body = nullptr;
    Handle<RigidBody2D> handle;
    unsigned serial = 0;
    int depth = 0;
    b2Body* b2 = nullptr;
    bool dirty = true;
    float mass = -1, gravityScale = -1, drag = -1, angularDrag = -1;
    bool kinematic = false, freezeRotation = false;
    unsigned ownVersion = ~0u;
    std::uint64_t stamp = 0;
    bool poseOwed = false;
    Vec2 preStepVelocity;
};

struct Pair2D {
    std::uint64_t key = 0;
    // Handles, where the 3D KnownPair holds record pointers, so a pair does not depend on a
    // record's lifetime; test each handle before using it.
    Handle<Collider2D> a, b;
    bool trigger = false;
    Vec2 point, normal; // normal from b towards a
};

struct World2DImpl {
    World2DImpl();
    ~World2DImpl();

    b2World world{b2Vec2(0, -9.81f)};
    // Held by unique_ptr so that a record keeps its address when the vector grows: `byDepth` and
    // Collider2DRecord::body point straight at body records, and must drop a record before it is
    // freed.
    std::vector<std::unique_ptr<Collider2DRecord>> colliders;
    std::vector<std::unique_ptr<Body2DRecord>> bodies;
    std::vector<Body2DRecord*> byDepth;
    std::vector<Pair2D> pairs; // touching after the last step, by key
    bool structureDirty = true;
    unsigned nextSerial = 1;

    void sync();
    void resolveAttachments();
    Body2DRecord* bodyAbove(const SceneObject& from) const;
    void rebuildFixtures(Collider2DRecord& c);
    void destroyFixtures(Collider2DRecord& c);
    void rebuildBody(Body2DRecord& b);
    void applyBodyFields(Body2DRecord& b, bool force);
    void step(float dt);
    void dispatch();
};

} // namespace platform::physics_detail

/*
 * Steps a Box2D world and keeps it matched to the scene's 2D colliders and bodies. Components
 * register records through add and remove; Box2D objects are built later, when sync runs before a
 * step or line cast. A step then goes from sync through the solver to writing dynamic poses back
 * to transforms, and ends in dispatch, which compares touching pairs with those of the previous
 * step. The dirty flags, chain stamps and transform versions in the records decide what is
 * rebuilt, moved or left alone. Fixtures and bodies carry raw pointers to their records, so a
 * record must outlive its Box2D objects.
 */
#include "platform/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_2d_internal.h"

namespace platform {

using namespace physics_detail;

namespace physics_detail {

namespace {

// Solver passes per step, handed to world.Step; more passes give stiffer stacks and joints at a
// higher cost.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// The turn about z of a world rotation, in radians (the direction its x axis points in the plane).
float turnOf(Quat q) {
    Vec3 x = q * Vec3::right();
    return std::atan2(x.y, x.x);
}

// Rotation by `radians` about z, turning +x towards +y.
Quat turnBy(float radians) {
    Quat q = Quat::axisAngle(Vec3::forward(), radians * kRadToDeg);
    if (turnOf(q) * radians < 0) q = Quat::axisAngle(Vec3::forward(), -radians * kRadToDeg);
    return q;
}

// Twice the signed area of the triangle (0, a, b), positive when b lies counterclockwise of a.
float cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Convex pieces of at most b2_maxPolygonVertices points (a fan over a convex
// polygon); degenerate pieces are dropped.
std::vector<std::vector<b2Vec2>> convexPieces(const std::vector<Vec2>& poly) {
    std::vector<Vec2> pts;
    // Points closer than the slop to the last kept one are dropped, and the next line does the
    // same across the closing edge, because Box2D welds such points and could be left with too
    // few.
    for (Vec2 p : poly)
        if (pts.empty() || (p - pts.back()).length() > b2_linearSlop) pts.push_back(p);
    if (pts.size() > 1 && (pts.front() - pts.back()).length() <= b2_linearSlop) pts.pop_back();
    std::vector<std::vector<b2Vec2>> out;
    if (pts.size() < 3) return out;
    std::size_t start = 1;
    while (start + 1 < pts.size()) {
        std::vector<Vec2> piece{pts[0]};
        // Each piece is pts[0] plus the run start..end, so it holds at most b2_maxPolygonVertices
        // points. With a limit of 8 and 10 points, the first piece is 0,1..7 and the second
        // 0,7,8,9.
        std::size_t end = std::min(pts.size() - 1, start + b2_maxPolygonVertices - 2);
        for (std::size_t i = start; i <= end; ++i)
            piece.push_back(pts[i]);
        float area = 0;
        for (std::size_t i = 0; i < piece.size(); ++i)
            area += cross2(piece[i], piece[(i + 1) % piece.size()]);
        // The shoelace sum is twice the area, and its sign depends on the winding, hence fabs and
        // the half. Slivers are left out because b2PolygonShape::Set cannot build a hull from
        // nearly collinear points.
        if (std::fabs(area) * 0.5f > 4 * b2_linearSlop * b2_linearSlop) {
            std::vector<b2Vec2> b;
            for (Vec2 p : piece)
                b.push_back(toB2(p));
            out.push_back(std::move(b));
        }
        // The next piece starts at the last point of this one, so the two share an edge and leave
        // no gap.
        start = end;
    }
    return out;
}

// Resolves the receivers at the time of the call: the collider's own object and, if it is
// attached, its body's object. A null collider, such as one destroyed by an earlier handler, is
// skipped.
template <class F> void toSides(Collider2D* c, const char* handler, F&& f) {
    if (!c) return;
    RigidBody2D* b = c->attachedBody();
    deliverToSides(&c->object(), b ? &b->object() : nullptr, handler, f);
}

} // namespace

World2DImpl::World2DImpl() = default;

// The b2World member frees all fixtures and bodies itself, so the lists are only emptied here,
// with no DestroyFixture calls.
World2DImpl::~World2DImpl() {
    for (auto& c : colliders)
        c->fixtures.clear();
}

// Searches the object itself first and then its ancestors, so the nearest body wins. Bodies
// without a record are passed over, since they are not registered with a world.
Body2DRecord* World2DImpl::bodyAbove(const SceneObject& from) const {
    for (const SceneObject* o = &from; o; o = o->parent())
        for (auto& comp : o->components())
            if (auto* rb = dynamic_cast<RigidBody2D*>(comp.get()); rb && rb->record_) return rb->record_;
    return nullptr;
}

// Must run while c.body still names the body that holds the fixtures, because the host is found
// through it. A collider without a body also loses its private static body. Calling it on an
// unbuilt collider does nothing harmful, as the list is empty.
void World2DImpl::destroyFixtures(Collider2DRecord& c) {
    b2Body* host = c.body ? c.body->b2 : c.ownBody;
    if (host)
        for (b2Fixture* f : c.fixtures)
            host->DestroyFixture(f);
    c.fixtures.clear();
    if (c.ownBody) {
        world.DestroyBody(c.ownBody);
        c.ownBody = nullptr;
    }
    c.built = false;
}

// Recomputes which body each collider belongs to. When that changes, both the old and the new body
// are marked dirty, because both gain or lose shapes and so need a new mass. Only links and flags
// change here; sync does the rebuilding.
void World2DImpl::resolveAttachments() {
    for (auto& c : colliders) {
        Body2DRecord* found = bodyAbove(c->collider->object());
        if (found == c->body) continue;
        destroyFixtures(*c);
        if (c->body) c->body->dirty = true;
        c->body = found;
        if (found) found->dirty = true;
    }
    byDepth.clear();
    for (auto& b : bodies) {
        b->depth = depthOf(b->body->object());
        byDepth.push_back(b.get());
    }
    // Ancestors come before descendants, so that poses written in this order are not dragged along
    // afterwards by a parent's own write. Equal depths keep registration order.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const Body2DRecord* x, const Body2DRecord* y) { return x->depth < y->depth; });
    structureDirty = false;
}

// Turns the collider's polygons into fixtures on its body or, without one, on a static body of its
// own. The values used are remembered in the record, so that sync can tell later whether a rebuild
// is due. An attached collider needs c.body->b2 to exist already.
void World2DImpl::rebuildFixtures(Collider2DRecord& c) {
    destroyFixtures(c);
    Collider2D& col = *c.collider;
    const Transform& t = col.transform();
    c.applied = col.polygons();
    c.appliedTrigger = col.isTrigger;
    c.appliedScale = absLossyScale(t);
    c.stamp = chainStamp(&col.object(), c.body ? &c.body->body->object() : nullptr);
    c.built = true;
    b2Body* host = nullptr;
    Vec2 origin;
    float turn = 0;
    if (c.body) {
        host = c.body->b2;
        origin = fromB2(host->GetPosition());
        turn = host->GetAngle();
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        Vec3 p = t.position();
        def.position = {p.x, p.y};
        def.angle = turnOf(t.rotation());
        c.ownBody = world.CreateBody(&def);
        host = c.ownBody;
        origin = {p.x, p.y};
        turn = def.angle;
    }
    // World points are moved into the host's frame by subtracting its origin and turning by the
    // negative angle. With a host at (2,0) turned 90 degrees, the world point (2,1) gives d =
    // (0,1) and ends as (1,0). Scale is baked into the vertices this way, which is why a scale
    // change forces a rebuild.
    float cs = std::cos(-turn), sn = std::sin(-turn);
    Mat4 toWorld = t.localToWorld();
    for (auto& poly : c.applied) {
        std::vector<Vec2> local;
        for (Vec2 q : poly) {
            Vec3 w = toWorld.transformPoint({q.x, q.y, 0});
            Vec2 d{w.x - origin.x, w.y - origin.y};
            local.push_back({d.x * cs - d.y * sn, d.x * sn + d.y * cs});
        }
        for (auto& piece : convexPieces(local)) {
            b2PolygonShape shape;
            shape.Set(piece.data(), static_cast<int>(piece.size()));
            b2FixtureDef fd;
            fd.shape = &shape;
            // Any positive density will do for an attached collider: it gives the shapes relative
            // weights, and applyBodyFields then scales the total to the body's mass.
            fd.density = 1;
            fd.friction = 0.4f;
            fd.isSensor = c.appliedTrigger;
            // Dispatch and the line cast find the collider again through this pointer. It stays
            // valid while the colliders vector grows, because the records are held by unique_ptr.
            fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
            c.fixtures.push_back(host->CreateFixture(&fd));
        }
    }
    // Box2D recomputes the mass from density whenever such a fixture is added, so the configured
    // mass has to be applied again.
    if (c.body) applyBodyFields(*c.body, true);
}

// Replaces the Box2D body and all fixtures attached to it, taking the pose from the transform.
// Velocity carries over from the old body or, on a first build, from the pending values on the
// component. Pending angular velocity is in degrees per second, Box2D's in radians.
void World2DImpl::rebuildBody(Body2DRecord& b) {
    RigidBody2D& r = *b.body;
    Vec2 v = r.pendingVelocity_;
    float w = r.pendingAngularVelocity_ * kDegToRad;
    if (b.b2) {
        v = fromB2(b.b2->GetLinearVelocity());
        w = b.b2->GetAngularVelocity();
        // The lists must be emptied before the rebuild below, or destroyFixtures would hand freed
        // fixtures to the new body.
        for (auto& c : colliders)
            if (c->body == &b) {
                c->fixtures.clear(); // destroyed with the body
                c->built = false;
            }
        world.DestroyBody(b.b2);
        b.b2 = nullptr;
    }
    r.pendingVelocity_ = {};
    r.pendingAngularVelocity_ = 0;
    const Transform& t = r.transform();
    b2BodyDef def;
    def.type = r.isKinematic ? b2_kinematicBody : b2_dynamicBody;
    Vec3 p = t.position();
    def.position = {p.x, p.y};
    def.angle = turnOf(t.rotation());
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&b);
    b.b2 = world.CreateBody(&def);
    b.kinematic = r.isKinematic;
    b.dirty = false;
    for (auto& c : colliders)
        if (c->body == &b) rebuildFixtures(*c);
    // Also covers a body with no colliders, for which no rebuildFixtures call has set the fields.
    applyBodyFields(b, true);
    // Velocities are restored last, because changing the mass data of a turning body shifts its
    // linear velocity along with its centre of mass.
    if (!b.kinematic) {
        b.b2->SetLinearVelocity(toB2(v));
        b.b2->SetAngularVelocity(w);
    }
    // A dynamic body watches its own transform version and its parents' stamp separately, since
    // the two call for different reactions in sync. A kinematic body follows any change in its
    // whole chain, so one stamp covers it.
    b.ownVersion = t.version();
    b.stamp = b.kinematic ? chainStamp(&r.object(), nullptr) : chainStamp(r.object().parent(), nullptr);
}

// Copies the component's settings to Box2D where they differ from the last applied values, or all
// of them when force is set.
void World2DImpl::applyBodyFields(Body2DRecord& b, bool force) {
    RigidBody2D& r = *b.body;
    b2Body& body = *b.b2;
    if (force || r.mass != b.mass) {
        b.mass = r.mass;
        // Goes back to the density-based mass first, so that repeated changes do not build on an
        // earlier scaling.
        body.ResetMassData();
        if (!b.kinematic) {
            b2MassData md;
            body.GetMassData(&md);
            float m = std::max(r.mass, 1e-6f);
            if (md.mass > 0) {
                // Inertia grows in proportion to mass. Shapes that weigh 2 at density 1, on a body
                // with mass 6, have their inertia tripled. Without shapes there is nothing to
                // scale, so a small inertia derived from the mass stands in.
                md.I *= m / md.mass;
            } else {
                md.I = m * 0.1f;
            }
            md.mass = m;
            body.SetMassData(&md);
        }
    }
    if (force || r.gravityScale != b.gravityScale) body.SetGravityScale(b.gravityScale = r.gravityScale);
    if (force || r.drag != b.drag) body.SetLinearDamping(b.drag = r.drag);
    if (force || r.angularDrag != b.angularDrag) body.SetAngularDamping(b.angularDrag = r.angularDrag);
    if (force || r.freezeRotation != b.freezeRotation)
        body.SetFixedRotation(b.freezeRotation = r.freezeRotation);
}

// Works in passes: attachments, then colliders, then bodies from the top of the hierarchy down.
// Colliders with a body are never rebuilt directly in the collider pass; they mark the body dirty,
// and the body pass rebuilds it once however many of its colliders changed.
void World2DImpl::sync() {
    if (structureDirty) resolveAttachments();
    for (auto& cp : colliders) {
        Collider2DRecord& c = *cp;
        Collider2D& col = *c.collider;
        std::uint64_t stamp = chainStamp(&col.object(), c.body ? &c.body->body->object() : nullptr);
        bool moved = stamp != c.stamp;
        // A changed chain can mean a new parent. The attachment is then stale, so the collider
        // waits for the second resolveAttachments below.
        if (moved && bodyAbove(col.object()) != c.body) {
            structureDirty = true;
            continue;
        }
        // The body's rebuild will redo this collider as well.
        if (c.body && c.body->dirty) continue;
        bool reshape = !c.built || col.isTrigger != c.appliedTrigger || col.polygons() != c.applied;
        if (moved && absLossyScale(col.transform()) != c.appliedScale) reshape = true;
        // An attached collider that moved relative to its body needs new vertices, as they are
        // stored in the body's frame. A free one with unchanged shape and scale only has its
        // static body moved.
        if (reshape || (moved && c.body)) {
            if (c.body)
                c.body->dirty = true;
            else
                rebuildFixtures(c);
        } else if (moved && c.ownBody) {
            c.stamp = stamp;
            Vec3 p = col.transform().position();
            c.ownBody->SetTransform({p.x, p.y}, turnOf(col.transform().rotation()));
        }
    }
    if (structureDirty) {
        resolveAttachments();
        // Colliders that just lost their body were skipped above and have no fixtures yet; those
        // that gained one are built with the dirty body below.
        for (auto& c : colliders)
            if (!c->body && !c->built) rebuildFixtures(*c);
    }
    for (Body2DRecord* bp : byDepth) {
        Body2DRecord& b = *bp;
        RigidBody2D& r = *b.body;
        const Transform& t = r.transform();
        if (r.isKinematic != b.kinematic) b.dirty = true;
        if (b.dirty) {
            rebuildBody(b);
            continue;
        }
        unsigned version = t.version();
        std::uint64_t stamp =
            b.kinematic ? chainStamp(&r.object(), nullptr) : chainStamp(r.object().parent(), nullptr);
        bool ownWrite = version != b.ownVersion;
        // A dynamic body is moved only when its own transform was written since the last
        // write-back. A kinematic one also follows its parents.
        if (b.kinematic ? stamp != b.stamp : ownWrite) {
            Vec3 p = t.position();
            b.b2->SetTransform({p.x, p.y}, turnOf(t.rotation()));
            // SetTransform does not wake a body, and a sleeping one would hang at its new place
            // without falling.
            b.b2->SetAwake(true);
        } else if (!b.kinematic && stamp != b.stamp) {
            // Only a parent moved: the simulated body keeps its world pose and the transform has
            // to be put back to it. The flag makes step do that even if the body is asleep.
            b.poseOwed = true;
        }
        if (ownWrite || stamp != b.stamp)
            for (auto& c : colliders)
                if (c->body == &b && absLossyScale(c->collider->transform()) != c->appliedScale)
                    b.dirty = true;
        b.ownVersion = version;
        b.stamp = stamp;
        if (b.dirty)
            rebuildBody(b);
        else
            applyBodyFields(b, false);
    }
}

// The write-back must come before dispatch, so that handlers see the poses after the step.
void World2DImpl::step(float dt) {
    sync();
    for (auto& b : bodies)
        b->preStepVelocity = fromB2(b->b2->GetLinearVelocity());
    world.Step(dt, kVelocityIterations, kPositionIterations);
    for (Body2DRecord* b : byDepth) {
        // Kinematic poses belong to the transform and are never written back. Sleeping bodies have
        // not moved, so they are skipped unless a parent dragged their transform away.
        if (b->kinematic || (!b->b2->IsAwake() && !b->poseOwed)) continue;
        b->poseOwed = false;
        Transform& t = b->body->transform();
        Vec3 p = t.position();
        b2Vec2 bp = b->b2->GetPosition();
        Quat q = t.rotation();
        float delta = b->b2->GetAngle() - turnOf(q);
        // The simulation has no depth, so the transform keeps its own z.
        t.setPositionAndRotation({bp.x, bp.y, p.z}, (turnBy(delta) * q).normalized());
        // Records this write as already known; otherwise the next sync would take it for a move by
        // the user and reset the body's pose.
        b->ownVersion = t.version();
    }
    dispatch();
}

// Collects the touching pairs, merges them with the previous step's list into enter, stay and exit
// events, and only then calls handlers. The events are complete before the first handler runs, so
// handlers may add or remove colliders.
void World2DImpl::dispatch() {
    std::vector<Pair2D> now;
    for (b2Contact* k = world.GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        auto* ca = reinterpret_cast<Collider2DRecord*>(k->GetFixtureA()->GetUserData().pointer);
        auto* cb = reinterpret_cast<Collider2DRecord*>(k->GetFixtureB()->GetUserData().pointer);
        if (!ca || !cb || ca == cb) continue;
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        Vec2 normal = fromB2(wm.normal); // from A towards B
        // The lower serial always becomes side a, so a pair has the same key whichever way Box2D
        // orders its fixtures. The normal is turned with the swap so that it still points from a
        // to b.
        if (cb->serial < ca->serial) {
            std::swap(ca, cb);
            normal = normal * -1.0f;
        }
        Pair2D p;
        // Lower serial in the high half, higher in the low half: serials 3 and 7 give (3 << 32) |
        // 7. PhysicsWorld2D::remove takes the key apart the same way.
        p.key = (static_cast<std::uint64_t>(ca->serial) << 32) | cb->serial;
        p.a = ca->handle;
        p.b = cb->handle;
        p.trigger = ca->appliedTrigger || cb->appliedTrigger;
        // Sensor contacts have no manifold points, so trigger pairs keep a default point.
        p.point = k->GetManifold()->pointCount > 0 ? fromB2(wm.points[0]) : Vec2{};
        p.normal = normal * -1.0f;
        now.push_back(p);
    }
    std::stable_sort(now.begin(), now.end(), [](const Pair2D& x, const Pair2D& y) { return x.key < y.key; });
    // Colliders made of several convex pieces can touch through several fixtures; the first
    // contact found stands for the pair, so each pair reports once.
    now.erase(
        std::unique(now.begin(), now.end(), [](const Pair2D& x, const Pair2D& y) { return x.key == y.key; }),
        now.end());

    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair2D pair;
    };
    std::vector<Event> events;
    std::size_t i = 0, j = 0;
    // Both lists are sorted by key, so one walk finds the differences. With keys {1,2} before and
    // {2,3} now, it yields exit 1, stay 2, enter 3.
    while (i < pairs.size() || j < now.size()) {
        if (j >= now.size() || (i < pairs.size() && pairs[i].key < now[j].key)) {
            events.push_back({Phase::Exit, pairs[i++]});
        } else if (i >= pairs.size() || now[j].key < pairs[i].key) {
            events.push_back({Phase::Enter, now[j++]});
        } else {
            // A collider that switched between solid and trigger while touching ends the old kind
            // of pair and begins the new one, so the handlers of each kind stay balanced.
            if (pairs[i].trigger != now[j].trigger) {
                events.push_back({Phase::Exit, pairs[i]});
                events.push_back({Phase::Enter, now[j]});
            } else {
                events.push_back({Phase::Stay, now[j]});
            }
            ++i;
            ++j;
        }
    }
    // Stored before any handler runs: a handler that removes a collider erases its pairs from this
    // list, and a later assignment would bring them back.
    pairs = std::move(now);

    auto velocityOf = [](const Handle<Collider2D>& h) {
        Collider2D* c = h.get();
        if (!c || !c->record_ || !c->record_->body) return Vec2{};
        Body2DRecord* b = c->record_->body;
        return b->b2 ? fromB2(b->b2->GetLinearVelocity()) : Vec2{};
    };
    for (const Event& e : events) {
        Collider2D* a = e.pair.a.get();
        Collider2D* b = e.pair.b.get();
        // Handles are looked up again for each event, because an earlier handler may have
        // destroyed either collider.
        if (!a || !b) continue;
        if (e.pair.trigger) {
            const char* name = e.phase == Phase::Enter  ? "onEnterTrigger2D"
                               : e.phase == Phase::Stay ? "onInsideTrigger2D"
                                                        : "onLeaveTrigger2D";
            for (auto [self, other] : {std::pair{e.pair.a, e.pair.b}, std::pair{e.pair.b, e.pair.a}})
                toSides(self.get(), name, [&, &other = other](Component& comp) {
                    Collider2D& o = other.deref();
                    if (e.phase == Phase::Enter)
                        comp.onEnterTrigger2D(o);
                    else if (e.phase == Phase::Stay)
                        comp.onInsideTrigger2D(o);
                    else
                        comp.onLeaveTrigger2D(o);
                });
            continue;
        }
        // Lasting solid contacts raise no event here; only triggers report staying.
        if (e.phase == Phase::Stay) continue;
        const char* name = e.phase == Phase::Enter ? "onContactEnter2D" : "onContactExit2D";
        for (bool sideA : {true, false}) {
            Contact2D k;
            k.collider = sideA ? e.pair.b : e.pair.a;
            k.thisCollider = sideA ? e.pair.a : e.pair.b;
            if (Collider2D* oc = k.collider.get())
                if (RigidBody2D* ob = oc->attachedBody()) k.rigidBody = ob->handleAs<RigidBody2D>();
            // This side's velocity minus the other's, read after the step, with zero for a
            // collider without a body. Moving at 3 towards one moving at -1 gives 4. Handlers that
            // change velocities affect later events.
            k.relativeVelocity = velocityOf(k.thisCollider) - velocityOf(k.collider);
            if (e.phase == Phase::Enter) {
                k.point = e.pair.point;
                // The normal points from the other collider towards the receiver. With a on the
                // left and b on the right, a gets (-1,0) and b gets (1,0). An exit leaves point
                // and normal at their defaults.
                k.normal = sideA ? e.pair.normal : e.pair.normal * -1.0f;
            }
            toSides(k.thisCollider.get(), name, [&](Component& comp) {
                if (e.phase == Phase::Enter)
                    comp.onContactEnter2D(k);
                else
                    comp.onContactExit2D(k);
            });
        }
    }
}

} // namespace physics_detail

// ---- the service ----------------------------------------------------------------------

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<World2DImpl>()) {}

// Components can outlive the service, so their raw pointers to it and its records are cleared.
PhysicsWorld2D::~PhysicsWorld2D() {
    for (auto& c : impl_->colliders) {
        c->collider->world_ = nullptr;
        c->collider->record_ = nullptr;
    }
    for (auto& b : impl_->bodies) {
        b->body->world_ = nullptr;
        b->body->record_ = nullptr;
    }
}

void PhysicsWorld2D::onPhysicsStep(float dt) {
    if (!impl_->colliders.empty() || !impl_->bodies.empty()) impl_->step(dt);
}
// Forgets the pairs without exit events. Colliders that survive the unload and still touch are
// reported as entering on the next step.
void PhysicsWorld2D::onSceneUnloaded() {
    impl_->pairs.clear();
}
Vec2 PhysicsWorld2D::gravity() const {
    return fromB2(impl_->world.GetGravity());
}
void PhysicsWorld2D::setGravity(Vec2 g) {
    impl_->world.SetGravity(toB2(g));
    // Box2D does not apply gravity to sleeping bodies, so they are woken to feel the change.
    // Bodies not built yet have no b2.
    for (auto& b : impl_->bodies)
        if (b->b2) b->b2->SetAwake(true);
}
void PhysicsWorld2D::sync() {
    impl_->sync();
}

// Only registers the collider; its fixtures appear at the next sync. A second call is ignored. The
// serial fixes its place in event order and in line cast ties.
void PhysicsWorld2D::add(Collider2D& c) {
    if (c.record_) return;
    auto rec = std::make_unique<Collider2DRecord>();
    rec->collider = &c;
    rec->handle = c.handleAs<Collider2D>();
    rec->serial = impl_->nextSerial++;
    c.record_ = rec.get();
    c.world_ = this;
    impl_->colliders.push_back(std::move(rec));
    impl_->structureDirty = true;
}

// Fixtures go first, while the record still knows its host. The body is marked dirty because its
// mass changes, and erasing the pairs is what keeps a leaving collider from raising exit events.
void PhysicsWorld2D::remove(Collider2D& c) {
    Collider2DRecord* rec = c.record_;
    if (!rec) return;
    impl_->destroyFixtures(*rec);
    if (rec->body) rec->body->dirty = true;
    std::uint64_t serial = rec->serial;
    std::erase_if(impl_->pairs, [serial](const Pair2D& p) {
        return (p.key >> 32) == serial || (p.key & 0xffffffffu) == serial;
    });
    std::erase_if(impl_->colliders,
                  [rec](const std::unique_ptr<Collider2DRecord>& r) { return r.get() == rec; });
    c.record_ = nullptr;
    c.world_ = nullptr;
}

void PhysicsWorld2D::add(RigidBody2D& b) {
    if (b.record_) return;
    auto rec = std::make_unique<Body2DRecord>();
    rec->body = &b;
    rec->handle = b.handleAs<RigidBody2D>();
    rec->serial = impl_->nextSerial++;
    b.record_ = rec.get();
    b.world_ = this;
    impl_->bodies.push_back(std::move(rec));
    impl_->structureDirty = true;
}

// Saves the velocity in the component's pending fields, so that a body added again carries on
// moving. Its colliders are detached, and the next sync gives them to a body further up or makes
// them static.
void PhysicsWorld2D::remove(RigidBody2D& b) {
    Body2DRecord* rec = b.record_;
    if (!rec) return;
    World2DImpl& w = *impl_;
    if (rec->b2) {
        b.pendingVelocity_ = fromB2(rec->b2->GetLinearVelocity());
        b.pendingAngularVelocity_ = rec->b2->GetAngularVelocity() * kRadToDeg;
        for (auto& c : w.colliders)
            if (c->body == rec) {
                // DestroyBody frees the fixtures too, so these pointers must not be kept.
                c->fixtures.clear();
                c->built = false;
                c->body = nullptr;
            }
        w.world.DestroyBody(rec->b2);
        rec->b2 = nullptr;
    }
    std::erase(w.byDepth, rec);
    std::erase_if(w.bodies, [rec](const std::unique_ptr<Body2DRecord>& r) { return r.get() == rec; });
    w.structureDirty = true;
    b.record_ = nullptr;
    b.world_ = nullptr;
}

// Returns one hit per collider on the masked layers, triggers included, nearest first. A line
// shorter than 1e-6 returns nothing, which also keeps the division for the normal below away from
// zero.
std::vector<RaycastHit2D> PhysicsWorld2D::lineCastAll(Vec2 start, Vec2 end, int layerMask) {
    if ((end - start).length() < 1e-6f) return {};
    impl_->sync();
    struct Callback : b2RayCastCallback {
        int mask = kAllLayers;
        struct Found {
            Collider2DRecord* c;
            float fraction;
            Vec2 point, normal;
        };
        std::vector<Found> found;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            auto* c = reinterpret_cast<Collider2DRecord*>(f->GetUserData().pointer);
            // Returning -1 tells Box2D to ignore this fixture, and 1 to go on at full length, so
            // farther colliders are found as well.
            if (!c || !(layerBit(c->collider->object().layer) & mask)) return -1;
            // Fixtures arrive in no particular order, and one collider may have several; the
            // smallest fraction is kept.
            auto it = std::find_if(found.begin(), found.end(), [&](const Found& x) { return x.c == c; });
            if (it == found.end())
                found.push_back({c, fraction, fromB2(point), fromB2(normal)});
            else if (fraction < it->fraction)
                *it = {c, fraction, fromB2(point), fromB2(normal)};
            return 1;
        }
    } cb;
    cb.mask = layerMask;
    impl_->world.RayCast(&cb, toB2(start), toB2(end));
    // The ray test passes over a shape it starts in: those are hit where the line starts.
    struct StartsIn : b2QueryCallback {
        Callback* cast = nullptr;
        b2Vec2 at;
        Vec2 normal;
        bool ReportFixture(b2Fixture* f) override {
            if (!f->TestPoint(at)) return true;
            auto* c = reinterpret_cast<Collider2DRecord*>(f->GetUserData().pointer);
            if (!c || !(layerBit(c->collider->object().layer) & cast->mask)) return true;
            // A start inside the collider outranks a hit on another of its pieces, and erasing
            // first also prevents duplicates when the point lies in two pieces.
            std::erase_if(cast->found, [c](const Callback::Found& x) { return x.c == c; });
            cast->found.push_back({c, 0, fromB2(at), normal});
            return true;
        }
    } inside;
    inside.cast = &cb;
    inside.at = toB2(start);
    // There is no surface to take a normal from, so it points back along the line: from (0,0) to
    // (4,0) it is (-1,0).
    inside.normal = (start - end) / (end - start).length();
    b2AABB box;
    // The box only gathers candidates around the start; TestPoint makes the exact decision.
    box.lowerBound = inside.at - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = inside.at + b2Vec2(b2_linearSlop, b2_linearSlop);
    impl_->world.QueryAABB(&inside, box);
    std::stable_sort(cb.found.begin(), cb.found.end(), [](const auto& a, const auto& b) {
        // Ties, such as several colliders around the start at fraction 0, go by serial, so the
        // order is repeatable.
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.c->serial < b.c->serial;
    });
    float length = (end - start).length();
    std::vector<RaycastHit2D> out;
    for (auto& f : cb.found) {
        RaycastHit2D h;
        h.collider = f.c->handle;
        if (f.c->body) h.rigidBody = f.c->body->handle;
        h.point = f.point;
        h.normal = f.normal;
        h.fraction = f.fraction;
        // The fraction runs from 0 to 1 along the line, so 0.25 of a line of length 4 is a
        // distance of 1.
        h.distance = f.fraction * length;
        out.push_back(h);
    }
    return out;
}

// ---- the static facade ------------------------------------------------------------------

namespace {
PhysicsWorld2D& world2D() {
    return Engine::current().service<PhysicsWorld2D>();
}
} // namespace

std::vector<RaycastHit2D> Physics2D::lineCastAll(Vec2 start, Vec2 end, int layerMask) {
    return world2D().lineCastAll(start, end, layerMask);
}
// Gathers and sorts all hits to return the first, so it costs as much as lineCastAll. A miss gives
// a default hit.
RaycastHit2D Physics2D::lineCast(Vec2 start, Vec2 end, int layerMask) {
    auto hits = lineCastAll(start, end, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}
Vec2 Physics2D::gravity() {
    return world2D().gravity();
}
void Physics2D::setGravity(Vec2 g) {
    world2D().setGravity(g);
}
// Needs a real hit; the default one that lineCast returns on a miss has no collider to ask.
SceneObject& RaycastHit2D::object() const {
    return collider->object();
}
SceneObject& Contact2D::object() const {
    return collider->object();
}

} // namespace platform

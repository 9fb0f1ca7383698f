// Contact, trigger and particle events: found after each step, dispatched
// in a fixed order once the step is over.
#include <algorithm>

#include "platform/physics/physics_internal.h"

namespace platform::physics_detail {

namespace {

// Trigger pairs touch when their shapes overlap. Solid pairs touch as soon as
// the solver acts on them: any point the manifold keeps (within Bullet's
// contact threshold, a small fraction of the shapes' size), so that the
// enter comes in the step of the impact, with the velocities of the impact.
constexpr float kTriggerTouchDistance = 0;

enum class Phase { Enter, Stay, Exit };

struct PairEvent {
    Phase phase;
    PairKind kind;
    Handle<Collider> a, b;
    Handle<RigidBody> bodyA, bodyB;
    Vec3 velocityA, velocityB;
    int pointCount = 0;
    ContactPoint points[4];
};

std::uint64_t keyOf(const ColliderRecord* a, const ColliderRecord* b) {
    return (static_cast<std::uint64_t>(a->serial) << 32) | b->serial;
}

ColliderRecord* colliderAt(const Proxy* p, int index) {
    if (!p) return nullptr;
    if (p->collider) return p->collider;
    return p->body ? p->body->solidAt(index) : nullptr;
}

template <class F>
void toSides(const Handle<Collider>& collider, const Handle<RigidBody>& body, const char* handler, F&& f) {
    Collider* c = collider.get();
    if (!c) return;
    RigidBody* b = body.get();
    SceneObject* colliderObject = hasListeners(c->object()) ? &c->object() : nullptr;
    SceneObject* bodyObject = b && hasListeners(b->object()) ? &b->object() : nullptr;
    if (bodyObject == &c->object()) bodyObject = nullptr;
    deliverToSides(colliderObject, bodyObject, handler, f);
}

Contact contactFor(const PairEvent& e, bool sideA) {
    Contact k;
    k.collider = sideA ? e.b : e.a;
    k.rigidBody = sideA ? e.bodyB : e.bodyA;
    k.thisCollider = sideA ? e.a : e.b;
    k.relativeVelocity = sideA ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
    k.pointCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i) {
        k.points[static_cast<std::size_t>(i)] = e.points[i];
        if (!sideA) k.points[static_cast<std::size_t>(i)].normal = -e.points[i].normal;
    }
    return k;
}

void dispatch(const PairEvent& e) {
    if (e.kind == PairKind::Trigger) {
        auto call = [&](const Handle<Collider>& self, const Handle<RigidBody>& body,
                        const Handle<Collider>& other) {
            const char* name = e.phase == Phase::Enter  ? "onEnterTrigger"
                               : e.phase == Phase::Stay ? "onInsideTrigger"
                                                        : "onLeaveTrigger";
            toSides(self, body, name, [&](Component& comp) {
                Collider& o = other.deref();
                if (e.phase == Phase::Enter)
                    comp.onEnterTrigger(o);
                else if (e.phase == Phase::Stay)
                    comp.onInsideTrigger(o);
                else
                    comp.onLeaveTrigger(o);
            });
        };
        call(e.a, e.bodyA, e.b);
        call(e.b, e.bodyB, e.a);
        return;
    }
    for (bool sideA : {true, false}) {
        const char* name = e.phase == Phase::Enter  ? "onContactEnter"
                           : e.phase == Phase::Stay ? "onContactStay"
                                                    : "onContactExit";
        const Handle<Collider>& self = sideA ? e.a : e.b;
        const Handle<RigidBody>& body = sideA ? e.bodyA : e.bodyB;
        Contact k;
        bool built = false;
        toSides(self, body, name, [&](Component& comp) {
            if (!built) {
                k = contactFor(e, sideA);
                built = true;
            }
            if (e.phase == Phase::Enter)
                comp.onContactEnter(k);
            else if (e.phase == Phase::Stay)
                comp.onContactStay(k);
            else
                comp.onContactExit(k);
        });
    }
}

Vec3 velocityOf(const ColliderRecord* c) {
    return c && c->body && c->body->inWorld ? c->body->preStepVelocity : Vec3{};
}

} // namespace

bool hasListeners(const SceneObject& o) {
    return o.hasPhysicsListeners();
}

std::vector<TouchingPair> WorldImpl::touchingPairs() {
    std::vector<TouchingPair> out;
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int n = m->getNumContacts();
        if (n == 0) continue;
        auto* pa = static_cast<const Proxy*>(m->getBody0()->getUserPointer());
        auto* pb = static_cast<const Proxy*>(m->getBody1()->getUserPointer());
        if (!mayPair(pa, pb)) continue;
        TouchingPair* current = nullptr;
        bool triggers = pa->trigger || pb->trigger;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (triggers && pt.getDistance() > kTriggerTouchDistance) continue;
            ColliderRecord* ca = colliderAt(pa, pt.m_index0);
            ColliderRecord* cb = colliderAt(pb, pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            // Bullet's normal points from b towards a; keep that with the lower serial as a.
            Vec3 normal = fromBt(pt.m_normalWorldOnB);
            Vec3 point = fromBt(pt.getPositionWorldOnA());
            if (cb->serial < ca->serial) {
                std::swap(ca, cb);
                normal = -normal;
                point = fromBt(pt.getPositionWorldOnB());
            }
            std::uint64_t key = keyOf(ca, cb);
            if (!current || current->key != key) {
                out.push_back({});
                current = &out.back();
                current->key = key;
                current->a = ca;
                current->b = cb;
                current->kind =
                    (ca->appliedTrigger || cb->appliedTrigger) ? PairKind::Trigger : PairKind::Contact;
            }
            if (current->pointCount < 4)
                current->points[current->pointCount++] = {point, normal, pt.getDistance()};
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const TouchingPair& x, const TouchingPair& y) { return x.key < y.key; });
    // Merge the pieces of a pair that came from several manifolds.
    std::vector<TouchingPair> merged;
    merged.reserve(out.size());
    for (auto& p : out) {
        if (!merged.empty() && merged.back().key == p.key) {
            TouchingPair& m = merged.back();
            for (int i = 0; i < p.pointCount && m.pointCount < 4; ++i)
                m.points[m.pointCount++] = p.points[i];
            continue;
        }
        merged.push_back(p);
    }
    return merged;
}

void WorldImpl::dispatchPairs(std::vector<TouchingPair> now) {
    std::vector<PairEvent> events;
    std::vector<KnownPair> next;
    next.reserve(now.size());
    auto eventFor = [](Phase phase, PairKind kind, const Handle<Collider>& a, const Handle<Collider>& b) {
        PairEvent e{phase, kind, a, b, {}, {}, {}, {}, 0, {}};
        if (Collider* ca = a.get(); ca && ca->record_ && ca->record_->body) {
            e.bodyA = ca->record_->body->handle;
            e.velocityA =
                ca->record_->body->inWorld ? fromBt(ca->record_->body->rb->getLinearVelocity()) : Vec3{};
        }
        if (Collider* cb = b.get(); cb && cb->record_ && cb->record_->body) {
            e.bodyB = cb->record_->body->handle;
            e.velocityB =
                cb->record_->body->inWorld ? fromBt(cb->record_->body->rb->getLinearVelocity()) : Vec3{};
        }
        return e;
    };
    std::size_t i = 0, j = 0;
    while (i < pairs.size() || j < now.size()) {
        bool takeOld = j >= now.size() || (i < pairs.size() && pairs[i].key < now[j].key);
        bool takeNew = i >= pairs.size() || (j < now.size() && now[j].key < pairs[i].key);
        if (takeOld) {
            const KnownPair& old = pairs[i++];
            if (old.a && old.b) events.push_back(eventFor(Phase::Exit, old.kind, old.a, old.b));
            continue;
        }
        const TouchingPair& p = now[j++];
        Phase phase = Phase::Enter;
        if (!takeNew) {
            const KnownPair& old = pairs[i++];
            if (old.kind == p.kind)
                phase = Phase::Stay;
            else if (old.a && old.b)
                events.push_back(eventFor(Phase::Exit, old.kind, old.a, old.b));
        }
        PairEvent e{phase, p.kind,          p.a->handle,     p.b->handle,  {},
                    {},    velocityOf(p.a), velocityOf(p.b), p.pointCount, {}};
        if (p.a->body) e.bodyA = p.a->body->handle;
        if (p.b->body) e.bodyB = p.b->body->handle;
        for (int k = 0; k < p.pointCount; ++k)
            e.points[k] = p.points[k];
        events.push_back(std::move(e));
        next.push_back({p.key, p.a->handle, p.b->handle, p.kind});
    }
    pairs = std::move(next);
    for (const PairEvent& e : events)
        dispatch(e);
}

void WorldImpl::moveParticles(float dt) {
    std::vector<ParticleEvent> found;
    std::vector<ColliderRecord*> crossed;
    std::vector<ParticleSystem*> systems = particles;
    for (ParticleSystem* ps : systems) {
        if (!ps->isActiveAndEnabled()) continue;
        ps->advance(dt, gravity);
        if (!ps->collision || ps->particles_.empty()) continue;
        std::size_t first = found.size();
        // Each object once a step for this system, as a hit and as a trigger.
        auto note = [&](SceneObject& other, bool trigger) {
            for (std::size_t h = first; h < found.size(); ++h)
                if (found[h].trigger == trigger && found[h].other.get() == &other) return;
            found.push_back({ps->handle(), other.handle(), trigger});
        };
        std::vector<bool> dead(ps->particles_.size(), false);
        bool anyDead = false;
        for (std::size_t k = 0; k < ps->particles_.size(); ++k) {
            Vec3 from = ps->previous_[k], to = ps->particles_[k].position;
            if ((to - from).lengthSquared() < 1e-12f) continue;
            crossed.clear();
            ColliderRecord* hit = particlePath(from, to, ps->collisionMask, crossed);
            for (ColliderRecord* t : crossed)
                note(t->collider->object(), true);
            if (!hit) continue;
            dead[k] = anyDead = true;
            note(hit->collider->object(), false);
        }
        if (anyDead) {
            std::size_t w = 0;
            for (std::size_t k = 0; k < ps->particles_.size(); ++k)
                if (!dead[k]) {
                    ps->particles_[w] = ps->particles_[k];
                    ps->previous_[w] = ps->previous_[k];
                    ++w;
                }
            ps->particles_.resize(w);
            ps->previous_.resize(w);
        }
    }
    particleEvents = std::move(found);
}

void WorldImpl::dispatchParticleHits() {
    auto events = std::move(particleEvents);
    particleEvents.clear();
    auto send = [&](SceneObject& to, SceneObject& other, bool trigger) {
        if (!deliverable(other)) return;
        if (trigger)
            deliver(to, "onParticleTrigger", false, [&](Component& comp) { comp.onParticleTrigger(other); });
        else
            deliver(to, "onParticleHit", false, [&](Component& comp) { comp.onParticleHit(other); });
    };
    for (auto& e : events) {
        Component* system = e.system.get();
        SceneObject* other = e.other.get();
        if (!system || !other) continue;
        send(system->object(), *other, e.trigger);
        if (e.other.get() && e.system.get()) send(*other, system->object(), e.trigger);
    }
}

} // namespace platform::physics_detail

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
constexpr std::uint32_t kNoFresh = ~std::uint32_t(0);

std::uint64_t keyOf(const ColliderRecord* a, const ColliderRecord* b) {
    return (static_cast<std::uint64_t>(a->serial) << 32) | b->serial;
}

ColliderRecord* colliderAt(const Proxy* p, int index) {
    if (!p) return nullptr;
    if (p->collider) return p->collider;
    return p->body ? p->body->solidAt(index) : nullptr;
}

// The objects that hear one side of a pair: the collider's and, when it is
// elsewhere, its body's; null where nothing but physics parts would hear.
struct Hearers {
    SceneObject* collider = nullptr;
    SceneObject* body = nullptr;
    explicit operator bool() const { return collider || body; }
};

Hearers hearersOf(const ColliderRecord* c, const BodyRecord* b) {
    Hearers h;
    SceneObject& co = c->collider->object();
    if (hasListeners(co)) h.collider = &co;
    if (b && &b->body->object() != &co && hasListeners(b->body->object())) h.body = &b->body->object();
    return h;
}

void fillContact(Contact& k, const PairEvent& e, const ContactPoint* points, bool sideA) {
    const BodyRecord* other = sideA ? e.bodyB : e.bodyA;
    k.collider = (sideA ? e.b : e.a)->handle;
    if (other) k.rigidBody = other->handle;
    k.thisCollider = (sideA ? e.a : e.b)->handle;
    k.relativeVelocity = sideA ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
    k.pointCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i) {
        k.points[static_cast<std::size_t>(i)] = points[i];
        if (!sideA) k.points[static_cast<std::size_t>(i)].normal = -points[i].normal;
    }
}

void dispatch(const PairEvent& e, const ContactPoint* points) {
    if (e.kind == PairKind::Trigger) {
        const char* name = e.phase == PairPhase::Enter  ? "onEnterTrigger"
                           : e.phase == PairPhase::Stay ? "onInsideTrigger"
                                                        : "onLeaveTrigger";
        auto call = [&](const ColliderRecord* self, const BodyRecord* body, Collider& other) {
            Hearers h = hearersOf(self, body);
            if (!h) return;
            deliverToSides(h.collider, h.body, name, [&](Component& comp) {
                if (e.phase == PairPhase::Enter)
                    comp.onEnterTrigger(other);
                else if (e.phase == PairPhase::Stay)
                    comp.onInsideTrigger(other);
                else
                    comp.onLeaveTrigger(other);
            });
        };
        call(e.a, e.bodyA, *e.b->collider);
        call(e.b, e.bodyB, *e.a->collider);
        return;
    }
    const char* name = e.phase == PairPhase::Enter  ? "onContactEnter"
                       : e.phase == PairPhase::Stay ? "onContactStay"
                                                    : "onContactExit";
    for (bool sideA : {true, false}) {
        Hearers h = sideA ? hearersOf(e.a, e.bodyA) : hearersOf(e.b, e.bodyB);
        if (!h) continue;
        Contact k;
        bool built = false;
        deliverToSides(h.collider, h.body, name, [&](Component& comp) {
            if (!built) {
                fillContact(k, e, points, sideA);
                built = true;
            }
            if (e.phase == PairPhase::Enter)
                comp.onContactEnter(k);
            else if (e.phase == PairPhase::Stay)
                comp.onContactStay(k);
            else
                comp.onContactExit(k);
        });
    }
}

} // namespace

bool hasListeners(const SceneObject& o) {
    return o.hasPhysicsListeners();
}

// Each record holds the range of `pairs` where it is the lower serial, so a
// pair found touching is looked up among its few neighbours.
void WorldImpl::indexPairs() {
    ++pairsIndexed;
    for (std::uint32_t i = 0; i < pairs.size(); ++i) {
        ColliderRecord* a = pairs[i].a;
        if (a->pairsIndexed != pairsIndexed) {
            a->pairsIndexed = pairsIndexed;
            a->pairsBegin = i;
        }
        a->pairsEnd = i + 1;
    }
    pairsStale = false;
}

void WorldImpl::dropPairsOf(const ColliderRecord* c) {
    std::erase_if(pairs, [c](const KnownPair& p) { return p.a == c || p.b == c; });
    pairsStale = true;
}

KnownPair& WorldImpl::touch(ColliderRecord* a, ColliderRecord* b) {
    PairKind kind = (a->appliedTrigger || b->appliedTrigger) ? PairKind::Trigger : PairKind::Contact;
    KnownPair* p = nullptr;
    if (a->pairsIndexed == pairsIndexed) {
        // Its range is sorted by the other serial: a floor under hundreds of bodies is searched, not walked.
        std::uint64_t key = keyOf(a, b);
        auto first = pairs.begin() + a->pairsBegin, last = pairs.begin() + a->pairsEnd;
        auto at =
            std::lower_bound(first, last, key, [](const KnownPair& x, std::uint64_t k) { return x.key < k; });
        if (at != last && at->b == b) p = &*at;
    }
    if (!p && a->freshStep == stepNumber)
        for (std::uint32_t i = a->freshFirst; i != kNoFresh; i = fresh[i].nextFresh)
            if (fresh[i].b == b) {
                p = &fresh[i];
                break;
            }
    if (!p) {
        KnownPair n;
        n.key = keyOf(a, b);
        n.a = a;
        n.b = b;
        n.wasKind = kind;
        n.nextFresh = a->freshStep == stepNumber ? a->freshFirst : kNoFresh;
        a->freshStep = stepNumber;
        a->freshFirst = static_cast<std::uint32_t>(fresh.size());
        fresh.push_back(n);
        p = &fresh.back();
    } else if (p->seen != stepNumber) {
        p->wasKind = p->kind;
    }
    if (p->seen != stepNumber) {
        p->seen = stepNumber;
        p->kind = kind;
        p->points = static_cast<std::uint32_t>(points.size());
        p->pointCount = 0;
    } else if (p->points + p->pointCount != points.size() && p->pointCount < 4) {
        // Found again after other pairs' points: its points move to the end, to grow there.
        std::uint32_t from = p->points;
        p->points = static_cast<std::uint32_t>(points.size());
        for (std::uint32_t k = 0; k < p->pointCount; ++k)
            points.push_back(points[from + k]);
    }
    return *p;
}

void WorldImpl::findTouching() {
    ++stepNumber;
    points.clear();
    fresh.clear();
    if (pairsStale) indexPairs();
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int n = m->getNumContacts();
        if (n == 0) continue;
        auto* pa = static_cast<const Proxy*>(m->getBody0()->getUserPointer());
        auto* pb = static_cast<const Proxy*>(m->getBody1()->getUserPointer());
        if (!mayPair(pa, pb)) continue;
        KnownPair* current = nullptr;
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
            if (!current || current->a != ca || current->b != cb) current = &touch(ca, cb);
            if (current->pointCount < 4) {
                points.push_back({point, normal, pt.getDistance()});
                ++current->pointCount;
            }
        }
    }
}

void WorldImpl::collectPairEvents() {
    pairEvents.clear();
    std::sort(fresh.begin(), fresh.end(),
              [](const KnownPair& x, const KnownPair& y) { return x.key < y.key; });
    auto add = [&](PairPhase phase, PairKind kind, const KnownPair& p) {
        PairEvent e;
        e.a = p.a;
        e.b = p.b;
        e.bodyA = p.a->body;
        e.bodyB = p.b->body;
        e.phase = phase;
        e.kind = kind;
        if (phase == PairPhase::Exit) {
            // The velocities as the step left them.
            if (p.a->body && p.a->body->inWorld) e.velocityA = fromBt(p.a->body->rb->getLinearVelocity());
            if (p.b->body && p.b->body->inWorld) e.velocityB = fromBt(p.b->body->rb->getLinearVelocity());
        } else {
            // The velocities of the impact, from before the step.
            if (p.a->body && p.a->body->inWorld) e.velocityA = p.a->body->preStepVelocity;
            if (p.b->body && p.b->body->inWorld) e.velocityB = p.b->body->preStepVelocity;
            e.points = p.points;
            e.pointCount = p.pointCount;
        }
        pairEvents.push_back(e);
    };
    bool changed = !fresh.empty();
    std::size_t i = 0, j = 0;
    while (i < pairs.size() || j < fresh.size()) {
        if (j == fresh.size() || (i < pairs.size() && pairs[i].key < fresh[j].key)) {
            const KnownPair& p = pairs[i++];
            if (p.seen != stepNumber) {
                add(PairPhase::Exit, p.kind, p);
                changed = true;
            } else if (p.wasKind != p.kind) {
                add(PairPhase::Exit, p.wasKind, p);
                add(PairPhase::Enter, p.kind, p);
            } else {
                add(PairPhase::Stay, p.kind, p);
            }
        } else {
            add(PairPhase::Enter, fresh[j].kind, fresh[j]);
            ++j;
        }
    }
    if (!changed) return;
    // The pairs that left go; the new ones merge in by key, from the back.
    std::erase_if(pairs, [this](const KnownPair& p) { return p.seen != stepNumber; });
    std::size_t kept = pairs.size();
    pairs.resize(kept + fresh.size());
    std::size_t w = pairs.size(), r = kept, f = fresh.size();
    while (f > 0) {
        if (r > 0 && pairs[r - 1].key > fresh[f - 1].key)
            pairs[--w] = pairs[--r];
        else
            pairs[--w] = fresh[--f];
    }
    pairsStale = true;
}

void WorldImpl::dispatchPairEvents() {
    // Handlers may switch colliders and bodies off, which drops their pairs: the
    // events, their points and the records they name stay until the loop ends.
    dispatching = true;
    for (std::size_t i = 0; i < pairEvents.size(); ++i)
        dispatch(pairEvents[i], points.data() + pairEvents[i].points);
    dispatching = false;
    retiredColliders.clear();
    retiredBodies.clear();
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

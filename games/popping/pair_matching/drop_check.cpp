// The drop check that each release starts: what becomes of the object the
// last press picked, by where it lies and what the left slot holds.
#include <algorithm>

#include "games/popping/pair_matching/collect_objects.h"
#include "games/popping/pair_matching/table_places.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::Vec3;
using namespace pair_matching;

namespace {

constexpr float kSeatWait = 0.5f;
constexpr float kMergeWait = 0.5f;
constexpr float kVanishWait = 0.3f;
constexpr float kCloseWait = 0.2f;
constexpr float kPushBackWait = 0.5f;
constexpr float kPushBackSeconds = 0.1f;

void setPhysics(SceneObject& o, bool on) {
    auto& body = o.need<platform::RigidBody>();
    body.isKinematic = !on;
    body.useGravity = on;
}

// A seat is where the object stays: a drag tween still running ends here.
void place(SceneObject& o, Vec3 local) {
    platform::killTweens(o);
    o.transform().setLocalPosition(local);
    o.transform().setLocalRotation(platform::Quat::identity());
}

} // namespace

Routine CollectObjects::chkfun() {
    Handle<SceneObject> held = target;
    if (!held || isTaken(*held)) co_return;
    bool inside = insideZone(held->transform().position());
    if (num == 1) {
        if (!held->compareTag("obj")) co_return;
        if (!inside) {
            releaseTarget(*held);
            a.clear();
            num = 1;
        } else if (seating_ > 0) {
            co_await pushBack(held);
        } else {
            placeindi->setActive(false);
            arrow->setActive(false);
            dragging = false;
            co_await seatLeft(takeTarget());
        }
        co_return;
    }
    if (!inside) {
        bool wasSeated = held->compareTag("obj1");
        releaseTarget(*held);
        if (wasSeated) {
            a.clear();
            num = 1;
        }
    } else if (held->compareTag("obj1")) {
        dragging = false;
        co_await seatLeft(takeTarget());
    } else if (held->compareTag("obj")) {
        if (seating_ == 0 && held->name == a)
            co_await match(held);
        else
            co_await pushBack(held);
    }
}

// Off the drag and out of play, kinematic without gravity.
Handle<SceneObject> CollectObjects::takeTarget() {
    Handle<SceneObject> o = target;
    target = {};
    taken_.push_back(o);
    setPhysics(*o, false);
    return o;
}

void CollectObjects::releaseTarget(SceneObject& o) {
    setPhysics(o, true);
    o.tag = "obj";
    target = {};
    dragging = false;
}

Routine CollectObjects::seatLeft(Handle<SceneObject> o) {
    seating_ += 1;
    co_await platform::seconds(kSeatWait);
    seating_ -= 1;
    untake(o.get());
    if (!o) co_return;
    place(*o, kLeftSlot);
    o->tag = "obj1";
    a = o->name;
    des = o;
    num = 2;
}

// The seated object and this one, named alike, merge and vanish.
Routine CollectObjects::match(Handle<SceneObject> o) {
    Handle<SceneObject> seated = des;
    dragging = false;
    takeTarget();
    if (seated) taken_.push_back(seated);
    shell::VibrationManager::Instance().SoftVibration();
    co_await platform::seconds(kSeatWait);
    place(*o, kRightSlot);
    co_await platform::seconds(kMergeWait);
    setGates(true);
    for (const Handle<SceneObject>* merging : {&o, &seated})
        if (*merging) (*merging)->transform().setLocalPosition(kMergePoint);
    star->need<platform::ParticleSystem>().play();
    star->need<platform::AudioSource>().play();
    co_await platform::seconds(kVanishWait);
    for (const Handle<SceneObject>* merging : {&o, &seated})
        if (*merging) platform::destroy(**merging);
    co_await platform::seconds(kCloseWait);
    setGates(false);
    untake(o.get());
    untake(seated.get());
    a.clear();
    StarCount += 1;
    CompleteCount += 1;
    num = 1;
}

// A wrong name goes back out of the zone; the target keeps it. An object a
// drop check has taken in the meantime, or seated, stays where it is put.
Routine CollectObjects::pushBack(Handle<SceneObject> o) {
    co_await platform::seconds(kPushBackWait);
    if (!o || isTaken(*o) || o->compareTag("obj1")) co_return;
    Vec3 at = o->transform().position();
    platform::localMoveTo(*o, {at.x, at.y, kPushBackZ}, kPushBackSeconds);
}

void CollectObjects::setGates(bool open) {
    gate1->transform().setLocalPosition(open ? kGate1Open : kGate1Closed);
    gate2->transform().setLocalPosition(open ? kGate2Open : kGate2Closed);
}

bool CollectObjects::isTaken(const SceneObject& o) const {
    return std::any_of(taken_.begin(), taken_.end(),
                       [&](const Handle<SceneObject>& h) { return h.get() == &o; });
}

// Drops the object from the taken ones, and any that are gone.
void CollectObjects::untake(const SceneObject* o) {
    std::erase_if(taken_, [&](const Handle<SceneObject>& h) { return !h || h.get() == o; });
}

} // namespace games

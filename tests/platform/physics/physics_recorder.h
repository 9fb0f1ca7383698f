// A component that writes each physics and pointer event it hears to the
// trace as "hit" lines: "<its object> <event> <other object>".
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene_object.h"

namespace physics_testing {

using namespace platform;

// Turns engine callbacks into text that tests can search. Each overridden handler passes a fixed
// event word and the other object's name to note, which writes one trace line; hits and countHits
// read such lines back from the engine's trace. box builds the objects those tests need, and a
// test adds the recorder itself to whichever side it wants to listen on. The recorder keeps no
// state, so the trace alone holds the order and number of events.
class EventRecorder : public Component {
  public:
    void onContactEnter(const Contact& c) override { note("contactEnter", c.object().name); }
    void onContactStay(const Contact& c) override { note("contactStay", c.object().name); }
    void onContactExit(const Contact& c) override { note("contactExit", c.object().name); }
    void onEnterTrigger(Collider& c) override { note("triggerEnter", c.object().name); }
    void onInsideTrigger(Collider& c) override { note("triggerStay", c.object().name); }
    void onLeaveTrigger(Collider& c) override { note("triggerExit", c.object().name); }
    void onContactEnter2D(const Contact2D& c) override { note("contactEnter2D", c.object().name); }
    void onContactExit2D(const Contact2D& c) override { note("contactExit2D", c.object().name); }
    void onEnterTrigger2D(Collider2D& c) override { note("triggerEnter2D", c.object().name); }
    void onInsideTrigger2D(Collider2D& c) override { note("triggerStay2D", c.object().name); }
    void onLeaveTrigger2D(Collider2D& c) override { note("triggerExit2D", c.object().name); }
    void onParticleHit(SceneObject& o) override { note("particleHit", o.name); }
    void onParticleTrigger(SceneObject& o) override { note("particleTrigger", o.name); }
    void onPointerPress() override { note("press", ""); }
    void onPointerDrag() override { note("drag", ""); }
    void onPointerRelease() override { note("release", ""); }

    // Pointer events pass an empty other, so their line ends at the event word without a trailing
    // space: an object A gives "A press", while its contact with B gives "A contactEnter B".
    void note(const std::string& what, const std::string& other) {
        traceLine("hit", object().name + " " + what + (other.empty() ? "" : " " + other));
    }
};

// The "hit" lines of the trace, optionally only those containing `text`.
inline std::vector<std::string> hits(Engine& e, const std::string& text = {}) {
    // Copies the texts out, so the result does not depend on the trace entries afterwards.
    std::vector<std::string> out;
    for (auto* l : e.trace().find("hit", text))
        out.push_back(l->text);
    return out;
}

inline int countHits(Engine& e, const std::string& text) {
    return static_cast<int>(e.trace().count("hit", text));
}

// A box of the given size at `at`, with a dynamic or kinematic body when asked.
enum class Body { None, Dynamic, Kinematic };
// Nothing here steps the engine, so a caller can still change fields such as useGravity before the
// first step. With Body::None the object gets a collider and no RigidBody, so get<RigidBody>()
// must not be dereferenced on it.
inline SceneObject& box(Engine& e, const std::string& name, Vec3 at, Vec3 size = {1, 1, 1},
                        Body body = Body::Dynamic, bool trigger = false) {
    SceneObject& o = e.createObject(name);
    o.transform().setPosition(at);
    auto& c = o.add<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    if (body != Body::None) {
        auto& rb = o.add<RigidBody>();
        rb.isKinematic = body == Body::Kinematic;
    }
    return o;
}

} // namespace physics_testing

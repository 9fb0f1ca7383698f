// Base of every behaviour attached to a scene object. The engine calls the
// lifecycle and event handlers; each call is guarded so that a missing object
// logs one error line and skips the rest of that handler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/handle.h"
#include "platform/value.h"

namespace platform {

class SceneObject;
class Transform;
class Routine;
struct RoutineState;
struct TypeInfo;
struct Contact;
class Collider;
struct Contact2D;
class Collider2D;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    const std::string& typeName() const;
    const TypeInfo* type() const { return type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;
    // Destruction of this component or its object has been requested this frame.
    bool destroyRequested() const { return destroyRequested_; }

    // The physics world's own parts (colliders, bodies, particle systems) hear
    // nothing of their object's contacts; an object without other components
    // is skipped when contacts and triggers are delivered.
    virtual bool isPhysicsPart() const { return false; }

    Handle<Component> handle() { return {this, life_}; }
    template <class T> Handle<T> handleAs() { return handle().as<T>(); }

    // Lifecycle, in the order the engine calls them.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics events, to the collider's object and to its body's object.
    virtual void onContactEnter(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactExit(const Contact&) {}
    virtual void onEnterTrigger(Collider&) {}
    virtual void onInsideTrigger(Collider&) {}
    virtual void onLeaveTrigger(Collider&) {}
    virtual void onContactEnter2D(const Contact2D&) {}
    virtual void onContactExit2D(const Contact2D&) {}
    virtual void onEnterTrigger2D(Collider2D&) {}
    virtual void onInsideTrigger2D(Collider2D&) {}
    virtual void onLeaveTrigger2D(Collider2D&) {}
    // A particle of a particle system hit something: on the system's object
    // `other` is the object hit; on the object hit it is the system's object.
    virtual void onParticleHit(SceneObject& other) {}
    // A particle crossed a trigger collider: on the system's object `other`
    // is the trigger's object; on the trigger's object it is the system's.
    virtual void onParticleTrigger(SceneObject& other) {}
    // Pointer on this object's own collider.
    virtual void onPointerPress() {}
    virtual void onPointerDrag() {}
    virtual void onPointerRelease() {}

    // Routines hosted by this component. The first step runs at once.
    void startRoutine(Routine routine);
    void startRoutine(std::string_view name, const Value& arg = {});
    // Stops every instance of the named routine on this component.
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    // Named operation calls, after a delay in scaled seconds, optionally repeated.
    void callLater(std::string_view operation, float delay);
    void callRepeating(std::string_view operation, float delay, float period);
    void cancelCall(std::string_view operation);
    void cancelAllCalls();
    bool isCallPending(std::string_view operation) const;

  private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    std::size_t slot_ = 0;                // place in the engine's list of live components
    std::vector<RoutineState*> routines_; // the engine's routines hosted here
};

} // namespace platform

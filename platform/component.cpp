/*
 * Implements what components share: switching on and off, and passing routines and delayed calls
 * to the current engine with this component as their host. The scheduling itself is left to the
 * engine.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/scene_object.h"

namespace platform {

Component::~Component() {
    // Handles share this record, so clearing the flag tells those still held that the component is
    // gone.
    life_->alive = false;
}

Transform& Component::transform() const {
    return object_->transform();
}

const std::string& Component::typeName() const {
    static const std::string unnamed = "Component";
    return type_ ? type_->name : unnamed;
}

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    // Until the object is live, only the flag changes and the engine is not told.
    if (object_ && object_->live_)
        Engine::current().setComponentEnabled(*this, on);
    else
        enabled_ = on;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::startRoutine(Routine routine) {
    Engine::current().startRoutine(*this, std::move(routine), {});
}
void Component::startRoutine(std::string_view name, const Value& arg) {
    Engine::current().startRoutineByName(*this, name, arg);
}
void Component::stopRoutine(std::string_view name) {
    // An empty name means every routine to the engine, as stopAllRoutines uses it, so it is
    // ignored here.
    if (!name.empty()) Engine::current().stopRoutines(*this, name);
}
void Component::stopAllRoutines() {
    Engine::current().stopRoutines(*this, {});
}

void Component::callLater(std::string_view op, float delay) {
    Engine::current().callLater(*this, op, delay, -1);
}
void Component::callRepeating(std::string_view op, float delay, float period) {
    // A negative period marks a single call, as in callLater, so a repeating one is raised to 0.
    Engine::current().callLater(*this, op, delay, period < 0 ? 0 : period);
}
void Component::cancelCall(std::string_view op) {
    if (!op.empty()) Engine::current().cancelCalls(*this, op);
}
void Component::cancelAllCalls() {
    Engine::current().cancelCalls(*this, {});
}
bool Component::isCallPending(std::string_view op) const {
    return Engine::current().callPending(*this, op);
}

} // namespace platform

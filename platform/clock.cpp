/*
 * Forwards each static time call to the engine's clock; only setScale writes to it.
 */
#include "platform/clock.h"

#include "platform/engine.h"

namespace platform {

// Inside a physics step the frame time is the step's.
float Time::delta() {
    const Clock& c = Engine::current().clock();
    return c.inPhysicsStep ? c.fixedDelta : c.delta;
}
float Time::realDelta() {
    return Engine::current().clock().realDelta;
}
float Time::time() {
    // The clock keeps a double; as a float, the time moves in steps of about 0.001 once past
    // 10,000 seconds.
    return static_cast<float>(Engine::current().clock().time);
}
float Time::realTime() {
    return static_cast<float>(Engine::current().clock().realTime);
}
float Time::scale() {
    return Engine::current().clock().scale;
}
void Time::setScale(float s) {
    // A negative scale becomes 0, so this call can stop scaled time but not reverse it.
    Engine::current().clock().scale = s < 0 ? 0 : s;
}
float Time::fixedDelta() {
    return Engine::current().clock().fixedDelta;
}
float Time::smoothDelta() {
    return Engine::current().clock().smoothDelta;
}
long Time::frame() {
    return Engine::current().clock().frame;
}

} // namespace platform

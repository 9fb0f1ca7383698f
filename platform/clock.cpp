#include "platform/clock.h"

#include "platform/engine.h"

namespace platform {

float Time::delta() {
    return Engine::current().clock().delta;
}
float Time::realDelta() {
    return Engine::current().clock().realDelta;
}
float Time::time() {
    return static_cast<float>(Engine::current().clock().time);
}
float Time::realTime() {
    return static_cast<float>(Engine::current().clock().realTime);
}
float Time::scale() {
    return Engine::current().clock().scale;
}
void Time::setScale(float s) {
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

// Pointer press, drag and release on colliders, from the main camera through
// the pointer. The press goes to the nearest collider under the pointer; the
// drags (every later frame the pointer is held) and the release go to that
// same collider wherever the pointer is.
#include "platform/physics/physics_internal.h"

namespace platform {

namespace {

enum class PointerPhase { Press, Drag, Release };

void send(Collider& c, PointerPhase phase) {
    const char* name = phase == PointerPhase::Press  ? "onPointerPress"
                       : phase == PointerPhase::Drag ? "onPointerDrag"
                                                     : "onPointerRelease";
    physics_detail::deliver(c.object(), name, true, [&](Component& comp) {
        if (phase == PointerPhase::Press)
            comp.onPointerPress();
        else if (phase == PointerPhase::Drag)
            comp.onPointerDrag();
        else
            comp.onPointerRelease();
    });
}

} // namespace

void PhysicsWorld::onInput() {
    Engine& engine = Engine::current();
    const InputState& in = engine.input();
    auto& pressed = impl_->pressed;
    if (in.pointerDown()) {
        pressed = {};
        if (Camera* cam = Camera::main()) {
            Vec2 p = in.pointerPosition();
            RaycastHit hit;
            if (raycast(cam->screenPointToRay({p.x, p.y, 0}), hit, kInfinity, kDefaultRaycastLayers))
                pressed = hit.collider;
        }
        if (Collider* c = pressed.get()) send(*c, PointerPhase::Press);
    } else if (in.pointerHeld()) {
        if (Collider* c = pressed.get()) send(*c, PointerPhase::Drag);
    }
    if (in.pointerUp()) {
        if (Collider* c = pressed.get()) send(*c, PointerPhase::Release);
        pressed = {};
    }
}

} // namespace platform

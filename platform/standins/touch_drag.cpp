#include "platform/standins/touch_drag.h"

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/ui/ui_system.h"

namespace platform {

TouchDrag* TouchDrag::current() {
    for (TouchDrag* d : Engine::current().findComponents<TouchDrag>())
        if (d->isActiveAndEnabled()) return d;
    return nullptr;
}

void TouchDrag::refresh() {
    Engine& engine = Engine::current();
    if (frame_ == engine.clock().frame) return;
    frame_ = engine.clock().frame;
    const InputState& in = engine.input();
    delta_ = {};
    if (in.pointerDown()) {
        dragging_ = !(ignoreStartedOverUi && Ui::pointerOverUi());
        return;
    }
    if (!in.pointerHeld()) {
        dragging_ = false;
        return;
    }
    if (dragging_) delta_ = in.pointerDelta();
}

Vec2 TouchDrag::screenDelta() {
    refresh();
    return delta_;
}

void TouchDrag::onFrame() {
    refresh();
}

void TouchDrag::onDisable() {
    // A finger held across a switch-off starts no drag when the switch comes back.
    dragging_ = false;
    frame_ = -1;
}

void TouchDrag::describe(Describe<TouchDrag>& d) {
    d.field("ignoreStartedOverUi", &TouchDrag::ignoreStartedOverUi);
}

void TouchDragTranslate::onFrame() {
    // Nothing moves without a finger moving: the search for a switch (a walk
    // over the scene) waits until one does.
    const InputState& in = Engine::current().input();
    if (!in.pointerHeld() || (in.pointerDelta().x == 0 && in.pointerDelta().y == 0)) return;
    TouchDrag* drag = TouchDrag::current();
    if (!drag) return;
    Vec2 delta = drag->screenDelta();
    if (delta.x == 0 && delta.y == 0) return;
    Camera* cam = camera ? camera.get() : Camera::main();
    if (!cam) return;
    Vec3 screen = cam->worldToScreenPoint(transform().position());
    if (screen.z <= 0) return; // behind the camera
    screen.x += delta.x;
    screen.y += delta.y;
    transform().setPosition(cam->screenToWorldPoint(screen));
}

void TouchDragTranslate::describe(Describe<TouchDragTranslate>& d) {
    d.field("camera", &TouchDragTranslate::camera);
}

} // namespace platform

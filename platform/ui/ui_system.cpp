/*
 * Turns each frame's pointer and touch state into presses, drags and clicks. A hit test rebuilds
 * the draw-ordered element list from the live canvases and searches it from the end, so no layout
 * is kept between calls. A press stores handles to what it found, and the drag and release steps
 * read them until clearPress, so a drag stays with its first control wherever the pointer goes.
 * Bindings are tracked per finger, the primary pointer being finger 0.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_bindings.h"
#include "platform/ui/ui_control.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_visual.h"

namespace platform {

namespace {

// A press that moves further than this (pixels) is a drag: it is no click
// when a control follows it.
constexpr float kDragThreshold = 10;

struct Element {
    SceneObject* object;
    ScreenRect rect;
};

// One enabled visual with raycastTarget, control or binding is enough; disabled components do not
// count.
bool hittable(const SceneObject& o) {
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* v = dynamic_cast<const UiVisual*>(c.get()); v && v->raycastTarget) return true;
        if (dynamic_cast<const UiControl*>(c.get()) || dynamic_cast<const PointerBindings*>(c.get()))
            return true;
    }
    return false;
}

// A parent goes in before its children, so later entries lie on top. An inactive object drops its
// whole subtree, while one that is merely not hittable still has its children visited.
void collect(SceneObject& o, const UiFrame& frame, std::vector<Element>& out) {
    if (o.destroyRequested() || !o.activeInHierarchy()) return;
    if (hittable(o)) out.push_back({&o, frame.screen()});
    for (auto& child : o.children())
        collect(*child, childFrame(frame, *child), out);
}

std::vector<Element> drawOrder() {
    std::vector<Canvas*> roots;
    // A nested canvas is reached through its parent; taking it as a root too would list its
    // elements twice.
    for (Canvas* c : Engine::current().findComponents<Canvas>())
        if (c->enabled() && !c->object().destroyRequested() && canvasOf(c->object()) == c) roots.push_back(c);
    // Stable, so canvases of equal sortOrder keep the order they were found in.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Element> out;
    for (Canvas* c : roots)
        collect(c->object(), canvasFrame(*c), out);
    return out;
}

// The nearest component of type T on the object or its ancestors, enabled.
template <class T> T* nearest(SceneObject* o, bool (*accept)(const T&) = nullptr) {
    // A null object ends the loop at once, so a press on nothing yields null.
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled() && (!accept || accept(*t))) return t;
    return nullptr;
}

bool followsDrag(const UiControl& c) {
    return c.followsDrag();
}
bool selectable(const UiControl& c) {
    return c.selectable();
}

} // namespace

std::vector<SceneObject*> UiSystem::elementsInDrawOrder() const {
    std::vector<SceneObject*> out;
    for (auto& e : drawOrder())
        out.push_back(e.object);
    return out;
}

SceneObject* UiSystem::hitTest(Vec2 pixel) const {
    auto elements = drawOrder();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->rect.contains(pixel)) return it->object;
    return nullptr;
}

bool UiSystem::pointerOverUi() const {
    return hitTest(Engine::current().input().pointerPosition()) != nullptr;
}

void UiSystem::onInput() {
    InputState& in = Engine::current().input();
    Vec2 at = in.pointerPosition();
    // The input takes one press or release a frame, so down and up never meet.
    if (in.pointerDown())
        pointerDown(at);
    else if (in.pointerHeld())
        pointerHeld(at, in.pointerDelta());
    if (in.pointerUp()) pointerUp(at);
    otherFingers(in);
}

void UiSystem::otherFingers(const InputState& in) {
    for (int i = 0; i < in.touchCount(); ++i) {
        const Touch& t = in.touch(i);
        // Finger 0 goes through pointerDown and pointerUp; handling it here too would fire its
        // down bindings twice.
        if (t.fingerId == 0) continue;
        // Lifts count even with multi-touch off, so a finger that went down before the switch
        // still gets its up bindings.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            bindingsUp(t.fingerId);
        else if (t.phase == TouchPhase::Began && in.multiTouchEnabled())
            bindingsDown(t.fingerId, hitTest(t.position));
    }
}

void UiSystem::bindingsDown(int finger, SceneObject* hit) {
    // Drops an entry whose lift was never seen, so a finger has at most one.
    std::erase_if(fingerBindings_, [&](const FingerBindings& f) { return f.finger == finger; });
    PointerBindings* bindings = nearest<PointerBindings>(hit);
    if (!bindings) return;
    fingerBindings_.push_back({finger, bindings->handleAs<PointerBindings>()});
    invokeAll(bindings->onDown, bindings, "onDown");
}

// A lift fires the up bindings of the element its finger went down on.
void UiSystem::bindingsUp(int finger) {
    auto it = std::find_if(fingerBindings_.begin(), fingerBindings_.end(),
                           [&](const FingerBindings& f) { return f.finger == finger; });
    if (it == fingerBindings_.end()) return;
    Handle<PointerBindings> bindings = it->bindings;
    // Erased before the calls, so a callback that changes the list cannot upset the iterator.
    fingerBindings_.erase(it);
    if (PointerBindings* b = bindings.get()) invokeAll(b->onUp, b, "onUp");
}

void UiSystem::pointerDown(Vec2 pixel) {
    SceneObject* hit = hitTest(pixel);
    pressed_ = hit ? hit->handle() : Handle<SceneObject>{};
    pressStart_ = pixel;
    dragging_ = false;

    UiControl* picked = nearest<UiControl>(hit, selectable);
    // A control that is not interactable still ends the search: the selection clears instead of
    // passing to an ancestor.
    selected_ = picked && picked->interactable ? picked->object().handle() : Handle<SceneObject>{};

    Button* button = nearest<Button>(hit);
    pressedButton_ = button && button->interactable ? button->handleAs<Button>() : Handle<Button>{};
    UiControl* follower = nearest<UiControl>(hit, followsDrag);
    pressedControl_ =
        follower && follower->interactable ? follower->handleAs<UiControl>() : Handle<UiControl>{};

    Engine& engine = Engine::current();
    bindingsDown(0, hit);
    if (UiControl* c = pressedControl_.get())
        engine.guard(c, "pointer down", [&] { c->uiPointerDown(pixel); });
}

void UiSystem::pointerHeld(Vec2 pixel, Vec2 delta) {
    if (!pressed_) return;
    // Stays set once passed: 11 pixels away and back again is still a drag, while exactly 10 is
    // not.
    if ((pixel - pressStart_).length() > kDragThreshold) dragging_ = true;
    if (delta == Vec2{}) return;
    if (UiControl* c = pressedControl_.get())
        Engine::current().guard(c, "pointer drag", [&] { c->uiPointerDrag(pixel, delta); });
}

void UiSystem::pointerUp(Vec2 pixel) {
    Engine& engine = Engine::current();
    Handle<Button> button = pressedButton_;
    // Decided before the callbacks below, which may change the press state. After an 11-pixel move
    // the click is dropped if a control follows the press and kept if none does.
    bool click = button && !(dragging_ && pressedControl_);
    bindingsUp(0);
    if (UiControl* c = pressedControl_.get()) engine.guard(c, "pointer up", [&] { c->uiPointerUp(pixel); });
    // The callbacks may have destroyed or disabled the button, so it is checked again here.
    if (click && button && button->interactable && button->isActiveAndEnabled() &&
        nearest<Button>(hitTest(pixel)) == button.get())
        button->press();
    clearPress();
}

// Leaves selected_ alone, so the selection outlasts the release.
void UiSystem::clearPress() {
    pressed_ = {};
    pressedButton_ = {};
    pressedControl_ = {};
    dragging_ = false;
}

void UiSystem::onSceneUnloaded() {
    clearPress();
    fingerBindings_.clear();
}

bool Ui::pointerOverUi() {
    return Engine::current().service<UiSystem>().pointerOverUi();
}
SceneObject* Ui::selectedObject() {
    return Engine::current().service<UiSystem>().selectedObject();
}

} // namespace platform

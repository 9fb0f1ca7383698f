// Pointer handling for screen-space UI, in the frame's input stage. The
// topmost hit element under the pointer (canvases in sort order, later
// siblings over earlier ones) receives the press: pointer-down bindings fire
// on the press, pointer-up bindings on the release, and a button is clicked
// when the release comes over the same button. UI presses do not hide the
// pointer from Input's reads.
//
// Pointer bindings follow every finger: each finger that goes down on an
// element with bindings fires its down bindings, and that finger's lift fires
// the same element's up bindings, whatever the other fingers do. Fingers
// other than the primary one count only while multi-touch is enabled.
// Buttons, sliders, scroll bars and scroll views follow the primary pointer
// alone.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace platform {

class SceneObject;
class UiControl;
class Button;
class PointerBindings;
class InputState;

class UiSystem : public Service {
  public:
    void onInput() override;
    void onSceneUnloaded() override;

    // The topmost element the pointer can hit at this pixel; null when none.
    SceneObject* hitTest(Vec2 pixel) const;
    // Whether the primary pointer is over a hit element now.
    bool pointerOverUi() const;
    // The control (button, slider, scroll bar) of the last press; a press that
    // hits none, or one that is not interactable, clears it.
    SceneObject* selectedObject() const { return selected_.get(); }
    // The element under the press being held; null when none.
    SceneObject* pressedObject() const { return pressed_.get(); }

    // Every hit-testable element in draw order (bottom first).
    std::vector<SceneObject*> elementsInDrawOrder() const;

  private:
    void pointerDown(Vec2 pixel);
    void pointerHeld(Vec2 pixel, Vec2 delta);
    void pointerUp(Vec2 pixel);
    void clearPress();
    void bindingsDown(int finger, SceneObject* hit);
    void bindingsUp(int finger);
    void otherFingers(const InputState& in);

    struct FingerBindings {
        int finger;
        Handle<PointerBindings> bindings;
    };

    Handle<SceneObject> pressed_;
    Handle<Button> pressedButton_;
    Handle<UiControl> pressedControl_;           // the control that follows the drag
    std::vector<FingerBindings> fingerBindings_; // fingers down on pointer bindings
    Handle<SceneObject> selected_;
    Vec2 pressStart_;
    bool dragging_ = false; // moved past the drag threshold: no click at the release
};

// Static forms for game code, on the current engine's UI.
struct Ui {
    static bool pointerOverUi();
    static SceneObject* selectedObject();
};

} // namespace platform

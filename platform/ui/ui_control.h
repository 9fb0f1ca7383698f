// What buttons, sliders and scroll bars share: they can be switched off for
// the pointer, they become the selected element when pressed, and the pointer
// hits their rectangle even without an image of their own.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class UiControl : public Component {
  public:
    bool interactable = true;

    // Pointer handling by the UI system, in screen pixels. A control that
    // follows a drag (slider, scroll bar, scroll view) says so and overrides these.
    virtual bool followsDrag() const { return false; }
    // Whether a press makes it the selected element.
    virtual bool selectable() const { return true; }
    virtual void uiPointerDown(Vec2 pixel) {}
    virtual void uiPointerDrag(Vec2 pixel, Vec2 delta) {}
    virtual void uiPointerUp(Vec2 pixel) {}
};

} // namespace platform

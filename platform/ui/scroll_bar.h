// A scroll position from 0 to 1 with a handle covering `size` of the track.
// Vertical bars run bottom (0) to top (1), horizontal ones left to right.
// Dragging moves the value with the pointer.
#pragma once

#include "platform/registry.h"
#include "platform/ui/ui_control.h"

namespace platform {

class ScrollBar : public UiControl {
  public:
    bool vertical = false;

    float value() const { return clamp01(value_); }
    void setValue(float v) { value_ = clamp01(v); }
    float size() const { return clamp01(size_); }
    void setSize(float s) { size_ = clamp01(s); }

    bool followsDrag() const override { return true; }
    void uiPointerDrag(Vec2 pixel, Vec2 delta) override;

    static void describe(Describe<ScrollBar>& d);

  private:
    float value_ = 0;
    float size_ = 0.2f;
};

} // namespace platform

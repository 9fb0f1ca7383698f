// A value between a minimum and a maximum, set by code or by dragging along
// the slider's rectangle (left to right). Every change calls the bound
// operations (with the new value when a binding has no argument of its own)
// and the code listeners.
#pragma once

#include <functional>
#include <vector>

#include "platform/binding.h"
#include "platform/handle.h"
#include "platform/registry.h"
#include "platform/ui/ui_control.h"

namespace platform {

class Slider : public UiControl {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Bindings onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); a change notifies the listeners.
    void setValue(float v);
    // A listener that lives as long as its owner component.
    void addListener(Component& owner, std::function<void(float)> listener);
    void removeListeners(const Component& owner);

    void onCreate() override;
    bool followsDrag() const override { return true; }
    void uiPointerDown(Vec2 pixel) override;
    void uiPointerDrag(Vec2 pixel, Vec2 delta) override;

    static void describe(Describe<Slider>& d);

  private:
    struct Listener {
        Handle<Component> owner;
        std::function<void(float)> call;
    };
    float fit(float v) const;
    void followPointer(Vec2 pixel);

    float value_ = 0;
    std::vector<Listener> listeners_;
};

} // namespace platform

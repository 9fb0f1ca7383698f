// A pressable UI element. A press and a release on the same button is a
// click, which calls each bound operation in order.
#pragma once

#include "platform/binding.h"
#include "platform/registry.h"
#include "platform/ui/ui_control.h"

namespace platform {

class Button : public UiControl {
  public:
    Bindings onPress;

    // Calls the bound operations (the UI system does this on a click).
    void press();

    static void describe(Describe<Button>& d);
};

} // namespace platform

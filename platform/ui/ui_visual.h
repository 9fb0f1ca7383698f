// What images and text labels share: a colour and whether the pointer can
// hit them.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class UiVisual : public Component {
  public:
    Color color = Color::white();
    // Pointer presses and the pointer-over-UI test see this element.
    bool raycastTarget = true;
};

} // namespace platform

// Operations bound to the pointer going down on a UI element and coming up
// after such a press (wherever the pointer is then).
#pragma once

#include "platform/binding.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace platform {

class PointerBindings : public Component {
  public:
    Bindings onDown;
    Bindings onUp;

    static void describe(Describe<PointerBindings>& d);
};

} // namespace platform

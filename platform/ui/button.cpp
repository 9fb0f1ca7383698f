/*
 * Invokes a button's bound operations and describes its fields by name.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::press() {
    invokeAll(onPress, this, "onPress");
}

void Button::describe(Describe<Button>& d) {
    d.field("interactable", &Button::interactable);
    d.field("onPress", &Button::onPress);
}

} // namespace platform

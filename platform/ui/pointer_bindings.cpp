/*
 * Describes the two binding lists under the names onDown and onUp.
 */
#include "platform/ui/pointer_bindings.h"

namespace platform {

void PointerBindings::describe(Describe<PointerBindings>& d) {
    d.field("onDown", &PointerBindings::onDown);
    d.field("onUp", &PointerBindings::onUp);
}

} // namespace platform

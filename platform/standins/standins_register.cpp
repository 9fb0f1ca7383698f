/*
 * Enters the touch-drag components in the registry under the names given as strings here.
 */
#include "platform/builtins.h"
#include "platform/registry.h"
#include "platform/standins/touch_drag.h"

namespace platform {

void registerStandinComponents() {
    registry().add<TouchDrag>("TouchDrag");
    registry().add<TouchDragTranslate>("TouchDragTranslate");
}

} // namespace platform

/*
 * Hands the removal and its delay to destroy when the component starts, keeping no countdown here.
 */
#include "platform/timed_removal.h"

#include "platform/engine.h"
#include "platform/fields.h"

namespace platform {

void TimedRemoval::onStart() {
    destroy(object(), seconds);
}

void TimedRemoval::describe(Describe<TimedRemoval>& d) {
    d.field("seconds", &TimedRemoval::seconds);
}

} // namespace platform

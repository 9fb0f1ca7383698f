/*
 * Registers the label as a field, so a copied probe carries it.
 */
#include "probe.h"

#include "platform/fields.h"

namespace testing_support {

void Probe::describe(platform::Describe<Probe>& d) {
    d.field("label", &Probe::label);
}

} // namespace testing_support

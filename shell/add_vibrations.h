// Haptic helpers reached through static operations: a preset by a small
// integer code, the plain vibration, and a timed vibration that does nothing.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace shell {

class AddVibrations : public platform::Component {
  public:
    static void Vibrate();
    // Codes 1 to 7: selection, success, warning, failure, light, medium and
    // heavy impact; any other code only writes the log line.
    static void VibrateHaptic(int hapticType);
    static void VibrateTime(long milliseconds);
    static void SelectionVibration();

    static void describe(platform::Describe<AddVibrations>& d);
};

} // namespace shell

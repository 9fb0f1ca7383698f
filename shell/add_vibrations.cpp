/*
 * Logs plain and preset vibration requests and passes them to the haptics library.
 */
#include "shell/add_vibrations.h"

#include <string>

#include "platform/standins/haptics_library.h"

namespace shell {

using platform::HapticsLibrary;
using platform::HapticType;

void AddVibrations::Vibrate() {
    platform::logLine("SimpleVibrate");
    HapticsLibrary::get().vibrate();
}

void AddVibrations::VibrateHaptic(int hapticType) {
    platform::logLine("VibrateHaptic->" + std::to_string(hapticType));
    // One above the library's own codes for its first seven presets.
    if (hapticType < 1 || hapticType > 7) return;
    // Code 1 becomes preset 0 and code 7 preset 6; the range check above keeps other values out of
    // the cast.
    HapticsLibrary::get().playPreset(static_cast<HapticType>(hapticType - 1));
}

void AddVibrations::VibrateTime(long) {}

void AddVibrations::SelectionVibration() {}

void AddVibrations::describe(platform::Describe<AddVibrations>&) {}

} // namespace shell

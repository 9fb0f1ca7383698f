/*
 * Passes haptic requests straight to the shared haptics library and settles which VibrationManager
 * object callers receive. onStart records the placed component in a static handle, and Instance()
 * reads that handle on each call. describe publishes operations by name; ContinueVibaration, with
 * its three arguments, is left out and is called directly.
 */
#include "shell/vibration_manager.h"

#include "platform/standins/haptics_library.h"

namespace shell {

using platform::HapticsLibrary;
using platform::HapticType;

platform::Handle<VibrationManager> VibrationManager::instance;

VibrationManager& VibrationManager::Instance() {
    // The handle is empty until a placed service has run onStart, so an earlier caller gets the
    // loose object. A reference kept from then still points to the loose one afterwards.
    if (VibrationManager* placed = instance.get()) return *placed;
    // The service keeps no state, so one loose object serves every caller.
    static VibrationManager loose;
    return loose;
}

void VibrationManager::onStart() {
    // A duplicate returns before the assignment below, so the handle goes on naming the first
    // service. The same object starting again passes this test.
    if (instance && instance.get() != this) {
        platform::destroy(object());
        return;
    }
    instance = handleAs<VibrationManager>();
    object().keepAcrossLoads();
}

void VibrationManager::SoftVibration() {
    HapticsLibrary::get().playPreset(HapticType::SoftImpact);
}
void VibrationManager::LightVibration() {
    HapticsLibrary::get().playPreset(HapticType::LightImpact);
}
void VibrationManager::MediumVibration() {
    HapticsLibrary::get().playPreset(HapticType::MediumImpact);
}
void VibrationManager::HeavyVibration() {
    HapticsLibrary::get().playPreset(HapticType::HeavyImpact);
}
void VibrationManager::SelectionVibration() {
    HapticsLibrary::get().playPreset(HapticType::Selection);
}
void VibrationManager::FailureVibration() {
    HapticsLibrary::get().playPreset(HapticType::Failure);
}
void VibrationManager::TransientHaptic() {
    HapticsLibrary::get().playTransient(0.5f, 0.5f);
}

void VibrationManager::ContinueVibaration(float intensity, float sharpnes, float duration) {
    // The values go on as given, with no clamping here.
    HapticsLibrary::get().playContinuous(intensity, sharpnes, duration, HapticType::None);
}

void VibrationManager::StopContinueVibration() {
    HapticsLibrary::get().stopContinuous();
}
void VibrationManager::StopVibration() {
    // Ends only the continuous haptic; presets and transients have no stop call in this class.
    StopContinueVibration();
}
void VibrationManager::PlayAHAP(int) {}

void VibrationManager::describe(platform::Describe<VibrationManager>& d) {
    d.op("SoftVibration", &VibrationManager::SoftVibration)
        .op("LightVibration", &VibrationManager::LightVibration)
        .op("MediumVibration", &VibrationManager::MediumVibration)
        .op("HeavyVibration", &VibrationManager::HeavyVibration)
        .op("SelectionVibration", &VibrationManager::SelectionVibration)
        .op("FailureVibration", &VibrationManager::FailureVibration)
        .op("TransientHaptic", &VibrationManager::TransientHaptic)
        .op("StopContinueVibration", &VibrationManager::StopContinueVibration)
        .op("StopVibration", &VibrationManager::StopVibration)
        .op("PlayAHAP", &VibrationManager::PlayAHAP);
}

} // namespace shell

// Stand-in for the haptics library: preset haptics, transient and continuous
// haptics, their stop and the plain vibration. Nothing is felt; every call is
// written to the trace (kind "haptic") and whether a continuous haptic runs
// is kept. The stand-in device supports continuous haptics, so the fallback
// preset of a continuous haptic is never used.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace platform {

// The library's preset types, with the library's own codes.
enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

std::string_view hapticName(HapticType t);

class HapticsLibrary : public Service {
  public:
    // The current engine's library.
    static HapticsLibrary& get();

    // A preset haptic. `vibrateFallback`: fall back to a plain vibration on
    // devices without haptics; `controller` -1 means every controller.
    void playPreset(HapticType type, bool vibrateFallback = false, bool rumble = false, int controller = -1);
    void playTransient(float intensity, float sharpness, bool rumble = false, int controller = -1);
    // A continuous haptic for `duration` seconds; `fallback` is the preset for
    // devices without continuous haptics.
    void playContinuous(float intensity, float sharpness, float duration,
                        HapticType fallback = HapticType::None, bool rumble = false, int controller = -1);
    void stopContinuous(bool rumble = false);
    // The device's default vibration.
    void vibrate();

    // A continuous haptic started and neither stopped nor run out.
    bool continuousPlaying() const;

  private:
    bool continuous_ = false;
    double continuousEnd_ = 0; // real time
};

} // namespace platform

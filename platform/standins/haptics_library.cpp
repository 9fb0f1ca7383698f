/*
 * Turns each haptic request into one trace line and remembers a continuous haptic only as a flag
 * and an end time. playContinuous sets both, stopContinuous clears the flag, and continuousPlaying
 * compares the end with the engine's real-time clock, so no per-frame work is needed to end one.
 * Presets, transients and plain vibrations leave that state alone.
 */
#include "platform/standins/haptics_library.h"

#include <cstdio>
#include <string>

namespace platform {

namespace {
std::string number(float v) {
    char buf[32];
    // %g drops trailing zeros, so 0.5 prints as "0.5" and 1.0 as "1".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
} // namespace

std::string_view hapticName(HapticType t) {
    switch (t) {
    case HapticType::Selection:
        return "selection";
    case HapticType::Success:
        return "success";
    case HapticType::Warning:
        return "warning";
    case HapticType::Failure:
        return "failure";
    case HapticType::LightImpact:
        return "light";
    case HapticType::MediumImpact:
        return "medium";
    case HapticType::HeavyImpact:
        return "heavy";
    case HapticType::RigidImpact:
        return "rigid";
    case HapticType::SoftImpact:
        return "soft";
    case HapticType::None:
        return "none";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "unknown";
}

HapticsLibrary& HapticsLibrary::get() {
    return Engine::current().service<HapticsLibrary>();
}

void HapticsLibrary::playPreset(HapticType type, bool, bool, int) {
    traceLine("haptic", "preset " + std::string(hapticName(type)));
}

void HapticsLibrary::playTransient(float intensity, float sharpness, bool, int) {
    traceLine("haptic", "transient " + number(intensity) + " " + number(sharpness));
}

void HapticsLibrary::playContinuous(float intensity, float sharpness, float duration, HapticType, bool, int) {
    continuous_ = true;
    // A new start replaces the old end, even with an earlier one: 2 seconds started at 10 end at
    // 12, but 0.5 more started at 11 move the end to 11.5.
    continuousEnd_ = Engine::current().clock().realTime + duration;
    traceLine("haptic", "continuous " + number(intensity) + " " + number(sharpness) + " " + number(duration));
}

void HapticsLibrary::stopContinuous(bool) {
    continuous_ = false;
    traceLine("haptic", "stop");
}

void HapticsLibrary::vibrate() {
    traceLine("haptic", "vibrate");
}

bool HapticsLibrary::continuousPlaying() const {
    // The flag stays set when the time runs out, so both tests are needed.
    return continuous_ && Engine::current().clock().realTime < continuousEnd_;
}

} // namespace platform

/*
 * Sprays particles at the point under a held pointer. The press and release frames set Tap and the
 * looping of sound around it, and the frames between cast a ray and move the emitter to the hit.
 * The Done button runs on its own timer from onStart and does not depend on the spraying.
 */
#include "games/breaking/rubber_band/for_masking.h"

#include "games/breaking/rubber_band/surprise_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/physics/particle_system.h"

namespace games {

using platform::AudioSource;
using platform::Input;

namespace {
constexpr float kDoneDelay = 4;
} // namespace

void ForMasking::onStart() {
    CleanText->setActive(true);
    moveCameraToPose(*MainCam, kCloseUpPosition, kSurpriseRotation);
    startRoutine("ForDoneActive");
}

Routine ForMasking::ForDoneActive() {
    co_await platform::seconds(kDoneDelay);
    DoneBt->setActive(true);
}

void ForMasking::onFrame() {
    if (Input::mouseDown(0)) {
        Tap = true;
        sound->need<AudioSource>().play();
    }
    if (Input::mouseUp(0)) {
        Tap = false;
        sound->need<AudioSource>().stop();
    }
    if (!Tap) return;
    platform::RaycastHit hit;
    // A held pointer that meets no collider leaves the emitter and the hint as they are, while the
    // sound goes on.
    if (!hitUnderPointer(hit)) return;
    CleanText->setActive(false);
    // Moved before play so that the particles start at the new point.
    MudParti->transform().setPosition(hit.point);
    MudParti->need<platform::ParticleSystem>().play();
}

void ForMasking::describe(platform::Describe<ForMasking>& d) {
    d.field("MainCam", &ForMasking::MainCam)
        .field("DoneBt", &ForMasking::DoneBt)
        .field("CleanText", &ForMasking::CleanText)
        .field("sound", &ForMasking::sound)
        .field("MudParti", &ForMasking::MudParti);
    d.routine("ForDoneActive", &ForMasking::ForDoneActive);
}

} // namespace games

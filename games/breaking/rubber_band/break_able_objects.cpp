/*
 * Runs the smashing of a model from the first tap to the end screen. RubberBand enables this
 * component and the model's colliders once the bands are cut; a ray through the pointer then finds
 * the model, and smash lets its pieces fall by the variant drawn in onCreate. Both variants finish
 * in EndFun, which raises the end screen itself.
 */
#include "games/breaking/rubber_band/break_able_objects.h"

#include "games/breaking/rubber_band/surprise_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/physics/box_collider.h"
#include "shell/event_manager.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::AudioSource;
using platform::BoxCollider;

namespace {

constexpr platform::Vec3 kCameraPose{0, 4, -9.31f};
constexpr int kOneTap = 1, kThreeTaps = 2;
constexpr int kParts = 3;

void dropPart(SceneObject& part) {
    for (auto& piece : part.children())
        letFall(*piece);
}

} // namespace

void BreakAbleObjects::onCreate() {
    // The + 1 keeps kThreeTaps in the draw, since the upper bound is left out.
    tap = platform::Random::range(kOneTap, kThreeTaps + 1);
}

void BreakAbleObjects::onStart() {
    BreakText->setActive(true);
    moveCameraToPose(*MainCam, kCameraPose, kSurpriseRotation);
}

void BreakAbleObjects::onFrame() {
    if (!platform::Input::mouseDown(0)) return;
    // Any press hides the hint, even one that misses the model.
    BreakText->setActive(false);
    platform::RaycastHit hit;
    if (!hitUnderPointer(hit) || !hit.object().compareTag("Model")) return;
    smash(hit.object());
}

void BreakAbleObjects::smash(SceneObject& model) {
    if (tap == kOneTap) {
        // With the box off, later rays pass the model by, so EndFun is started once.
        model.need<BoxCollider>().setEnabled(false);
        breaksound->need<AudioSource>().play();
        for (auto& part : model.children())
            dropPart(*part);
        shell::VibrationManager::Instance().SoftVibration();
        startRoutine("EndFun");
    } else if (tap == kThreeTaps && tapnum < kParts) {
        breaksound->need<AudioSource>().play();
        // Taps one, two and three drop children 0, 1 and 2, so the model needs three parts. The
        // box has to stay on until the third tap, when tapnum is still 2, or the remaining taps
        // would find nothing.
        if (tapnum == kParts - 1) model.need<BoxCollider>().setEnabled(false);
        dropPart(model.child(tapnum));
        tapnum += 1;
        if (tapnum == kParts) startRoutine("EndFun");
    }
}

Routine BreakAbleObjects::EndFun() {
    co_await platform::seconds(1);
    parti->play();
    co_await platform::seconds(3);
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

void BreakAbleObjects::describe(platform::Describe<BreakAbleObjects>& d) {
    d.field("Model", &BreakAbleObjects::Model)
        .field("MainCam", &BreakAbleObjects::MainCam)
        .field("breaksound", &BreakAbleObjects::breaksound)
        .field("BreakText", &BreakAbleObjects::BreakText)
        .field("parti", &BreakAbleObjects::parti);
    d.routine("EndFun", &BreakAbleObjects::EndFun);
}

} // namespace games

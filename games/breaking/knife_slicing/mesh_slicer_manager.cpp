/*
 * Cuts a food object slice by slice. Pointer events play and pause the knife's tween, and the
 * tween's own events come back into BendObject, NextPos and PlayTableHit. bendIndex picks both the
 * child being cut and its entry in xpos, so children and stops must run in the same order. NextPos
 * only raises isStepCompleted; the index moves on at the release that follows, in OnMouseUpEvent,
 * which then slides the food on or calls finish().
 */
#include "games/breaking/knife_slicing/mesh_slicer_manager.h"

#include "games/breaking/knife_slicing/local_poses.h"
#include "games/breaking/knife_slicing/slicer_manager.h"
#include "platform/fields.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/authored_tween.h"
#include "platform/tween/tween.h"
#include "shell/add_vibrations.h"
#include "shell/sound_managers.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::AuthoredTween;
using platform::SceneObject;
using platform::SkinnedMeshRenderer;
using shell::SoundManagerSlicer;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kCutIntensity = 0.43f, kCutSharpness = 0.18f, kCutDuration = 0.2f;
constexpr int kTableHitHaptic = 6; // medium impact

AuthoredTween& strokeOf(const platform::Handle<SceneObject>& knife) {
    return knife->need<AuthoredTween>();
}

} // namespace

// Slices are the food's direct children, so adding or reordering children changes what is cut and
// when the level ends.
SceneObject& MeshSlicerManager::sliceAt(int index) const {
    return currentSliceObject->child(index);
}

// The food to the stop of the slice under the knife.
void MeshSlicerManager::slideToStop() const {
    // bendIndex must lie inside xpos; OnMouseUpEvent leaves through finish() before this could run
    // with an index past the last slice.
    float x = currentSliceObject->need<localPoses>().xpos[bendIndex];
    platform::localMoveX(*currentSliceObject, x, kSlideSeconds).ease(platform::Ease::Linear);
}

void MeshSlicerManager::onStart() {
    platform::logLine("dd" + platform::shortDecimal(currentSliceObject->need<localPoses>().xpos[bendIndex]));
    slideToStop();
}

void MeshSlicerManager::OnMouseDownEvent() {
    strokeOf(knife).Play();
    auto& sound = SoundManagerSlicer::instance();
    sound.PlayMusicInDrag(sound.cutting);
    sound.PlayMusicInLoop(true);
}

void MeshSlicerManager::BendObject() {
    auto& mesh = sliceAt(bendIndex).need<SkinnedMeshRenderer>();
    float weight = mesh.getBlendShapeWeight(0);
    // Each tween update takes bendingValue off the weight, so the bend depends on the number of
    // updates: from 100 with a value of 4, 25 updates reach 0. Later ones return here and no
    // longer renew the vibration.
    if (weight <= 0) return;
    mesh.setBlendShapeWeight(0, weight - bendingValue);
    shell::VibrationManager::Instance().ContinueVibaration(kCutIntensity, kCutSharpness, kCutDuration);
}

void MeshSlicerManager::NextPos() {
    // Only noted here. The index has to stay on this slice until the release, since the next line
    // and any further BendObject still use it.
    isStepCompleted = true;
    sliceAt(bendIndex).add<platform::RigidBody>();
}

void MeshSlicerManager::PlayTableHit() {
    auto& sound = SoundManagerSlicer::instance();
    sound.PlayIndependentSound(sound.tablehit);
    sound.StopPlayingMusicWithVolume();
    // The continuous cutting vibration is ended before the single haptic for the table is sent.
    shell::VibrationManager::Instance().StopContinueVibration();
    shell::AddVibrations::VibrateHaptic(kTableHitHaptic);
}

void MeshSlicerManager::OnMouseUpEvent() {
    strokeOf(knife).Pause();
    SoundManagerSlicer::instance().StopPlayingMusicWithVolume();
    if (isStepCompleted) {
        // Lowered at once, so that a later release without a new drop only pauses the knife.
        isStepCompleted = false;
        // Takes the stroke back to its beginning, so the next press plays it in full on the next
        // slice.
        strokeOf(knife).Rewind();
        bendIndex += 1;
        // Dropped slices stay children, so the count holds still during play. With 5 slices the
        // release after the drop of index 4 makes 5 and ends the level, before slideToStop could
        // ask for a sixth stop.
        if (bendIndex == currentSliceObject->childCount()) {
            finish();
            return;
        }
        slideToStop();
    }
    // Looked up by name and allowed to be absent; the release that finishes the level returns
    // before this.
    if (SceneObject* temporary = platform::find("ISound")) {
        platform::logLine("1");
        platform::destroy(*temporary);
    }
}

// The last slice is off: the knife and the level's canvas go, the win comes up.
void MeshSlicerManager::finish() {
    knife->setActive(false);
    SceneObject* level = object().parent();
    // The canvas is a sibling, found through the parent. A controller without a parent ends in the
    // same error as a missing canvas.
    SceneObject* canvas = level ? level->findChild("Canvas") : nullptr;
    if (!canvas) throw platform::MissingObject("no Canvas beside " + object().path());
    canvas->setActive(false);
    SceneObject* manager = platform::find("SlicerManager");
    if (!manager) throw platform::MissingObject("no object named SlicerManager");
    // Reached only when both lookups succeeded; either throw above leaves the ending panel
    // unopened.
    manager->need<SlicerManager>().ShowEndingPanel();
    SoundManagerSlicer::instance().StopPlayingMusicWithVolume();
}

void MeshSlicerManager::OnStepCompleted() {
    platform::logLine("OnStepCompleted");
}

void MeshSlicerManager::describe(platform::Describe<MeshSlicerManager>& d) {
    // Pointer and tween events reach the methods by these op names, so a name changed here has to
    // change in the bindings too.
    d.field("currentSliceObject", &MeshSlicerManager::currentSliceObject)
        .field("knife", &MeshSlicerManager::knife)
        .field("bendingValue", &MeshSlicerManager::bendingValue)
        .op("OnMouseDownEvent", &MeshSlicerManager::OnMouseDownEvent)
        .op("OnMouseUpEvent", &MeshSlicerManager::OnMouseUpEvent)
        .op("BendObject", &MeshSlicerManager::BendObject)
        .op("NextPos", &MeshSlicerManager::NextPos)
        .op("PlayTableHit", &MeshSlicerManager::PlayTableHit)
        .op("OnStepCompleted", &MeshSlicerManager::OnStepCompleted);
}

} // namespace games

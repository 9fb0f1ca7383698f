/*
 * Moves three objects past a knife in equal steps. Pointer events only play and pause the knife's
 * tween, while NextPos moves the objects and starts the stroke again. No index is kept: progress
 * lives in the objects' own positions, because each step is relative, and nothing here ends the
 * sequence.
 */
#include "games/breaking/knife_slicing/mesh_slicer_manager_multiple.h"

#include "platform/fields.h"
#include "platform/tween/authored_tween.h"
#include "platform/tween/tween.h"

namespace games {

namespace {

constexpr float kStepSeconds = 0.2f;

} // namespace

// Each object a step along its local x, relative, with the default ease.
void MeshSlicerManagerMultiple::stepObjects() const {
    // The loop runs over pointers to the handles, hence the double dereference. With offsetX -2,
    // an object authored at x 0 goes to -2 at the start and to -4 after the first NextPos.
    for (const auto* o : {&currentSliceObject1, &currentSliceObject2, &currentSliceObject3})
        platform::localMoveX(**o, offsetX, kStepSeconds).relative();
}

void MeshSlicerManagerMultiple::onStart() {
    // One step is taken before any cut, so the objects are authored one offsetX short of their
    // first stop.
    stepObjects();
}

void MeshSlicerManagerMultiple::OnMouseDownEvent() {
    knife->need<platform::AuthoredTween>().Play();
}

void MeshSlicerManagerMultiple::OnMouseUpEvent() {
    knife->need<platform::AuthoredTween>().Pause();
}

void MeshSlicerManagerMultiple::NextPos() {
    stepObjects();
    // Restart sends the knife back to the beginning of its stroke and on again without waiting for
    // a new press.
    knife->need<platform::AuthoredTween>().Restart();
}

// Bends nothing, but stays listed as an op below, so an event bound to this name still finds it.
void MeshSlicerManagerMultiple::BendObject() {}

void MeshSlicerManagerMultiple::describe(platform::Describe<MeshSlicerManagerMultiple>& d) {
    d.field("currentSliceObject1", &MeshSlicerManagerMultiple::currentSliceObject1)
        .field("currentSliceObject2", &MeshSlicerManagerMultiple::currentSliceObject2)
        .field("currentSliceObject3", &MeshSlicerManagerMultiple::currentSliceObject3)
        .field("knife", &MeshSlicerManagerMultiple::knife)
        .field("offsetX", &MeshSlicerManagerMultiple::offsetX)
        .op("OnMouseDownEvent", &MeshSlicerManagerMultiple::OnMouseDownEvent)
        .op("OnMouseUpEvent", &MeshSlicerManagerMultiple::OnMouseUpEvent)
        .op("NextPos", &MeshSlicerManagerMultiple::NextPos)
        .op("BendObject", &MeshSlicerManagerMultiple::BendObject);
}

} // namespace games

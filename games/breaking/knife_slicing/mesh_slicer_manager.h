// The knife slicing game's cutting controller. While the cutting area is
// held the knife's authored tween runs down through the slice under it: its
// updates bend the slice (blend shape 0 falls from 100, the straight slice,
// towards 0), and at the bottom of the stroke the slice takes a body and
// drops, and the knife hits the table. The release after a drop slides the
// food on to the next slice's stop; the release after the last slice hides
// the knife and the level's canvas and raises the win.
//
// A release before the drop only pauses the knife; the next press goes on
// with the same stroke.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class MeshSlicerManager : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> currentSliceObject;
    platform::Handle<platform::SceneObject> knife;
    float bendingValue = 0;

    void onStart() override;

    // Bound to the cutting area's pointer down and up.
    void OnMouseDownEvent();
    void OnMouseUpEvent();
    // Bound to the knife tween's update and completion events.
    void BendObject();
    void NextPos();
    void PlayTableHit();
    void OnStepCompleted();

    int slice() const { return bendIndex; }
    bool stepCompleted() const { return isStepCompleted; }

    static void describe(platform::Describe<MeshSlicerManager>& d);

  private:
    platform::SceneObject& sliceAt(int index) const;
    void slideToStop() const;
    void finish();

    int bendIndex = 0;
    bool isStepCompleted = false;
};

} // namespace games

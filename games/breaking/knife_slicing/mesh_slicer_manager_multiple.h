// A three-object form of the cutting controller, without sound, haptics or
// an end: each drop steps the three objects on by `offsetX` along local x
// and starts the knife's stroke again. Press plays the knife, release pauses it.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class MeshSlicerManagerMultiple : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> currentSliceObject1;
    platform::Handle<platform::SceneObject> currentSliceObject2;
    platform::Handle<platform::SceneObject> currentSliceObject3;
    platform::Handle<platform::SceneObject> knife;
    float offsetX = 0;

    void onStart() override;

    void OnMouseDownEvent();
    void OnMouseUpEvent();
    void NextPos();
    void BendObject();

    static void describe(platform::Describe<MeshSlicerManagerMultiple>& d);

  private:
    void stepObjects() const;
};

} // namespace games

// The paint surprise: while the finger is held, the spray plays its sound
// and sprays wherever the finger points at a collider; the Done button
// comes 4 s after the set-up, sprayed or not.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

using platform::Handle;
using platform::Routine;
using platform::SceneObject;

class ForMasking : public platform::Component {
  public:
    Handle<SceneObject> MainCam;
    Handle<SceneObject> DoneBt;
    Handle<SceneObject> CleanText;
    Handle<SceneObject> sound;
    Handle<SceneObject> MudParti;

    void onStart() override;
    void onFrame() override;

    // Started by name.
    Routine ForDoneActive();

    bool held() const { return Tap; }

    static void describe(platform::Describe<ForMasking>& d);

  private:
    bool Tap = false;
};

} // namespace games

// The candy nozzle. While the finger is held (and no UI element is
// selected) it drops a copy of the level's candy every tenth of a second, up
// to 80, with a light haptic every 0.1 s; every twelfth candy up to the
// sixth such is a marked one, named "Right", in the level's main material.
// After the 80th the nozzle goes away, the camera turns to the top view and
// the countdown starts.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/material.h"

namespace platform {
template <class R> class RecordFields;
}

namespace games {

using platform::Handle;
using platform::List;
using platform::SceneObject;

// One candy kind's materials: the marked candies' and the others'.
struct ModelTexture {
    platform::Material* mainMaterial = nullptr;
    platform::Material* otherMaterial = nullptr;
    // {"mainMaterial": "<material>", "otherMaterial": "<material>"}
    static void describe(platform::RecordFields<ModelTexture>& r);
};

class NozelDropper : public platform::Component {
  public:
    List<Handle<SceneObject>> Candies;
    List<ModelTexture> modelTexture;
    Handle<SceneObject> insPos;
    Handle<SceneObject> hintText;

    void onStart() override;
    void onFrame() override;

    // Called by name every 0.1 s while the finger is down.
    void VibrationEffect();

    bool pressed() const { return ispress; }
    int candiesMade() const { return countItems; }
    int markedMade() const { return winplace; }

    static void describe(platform::Describe<NozelDropper>& d);

  private:
    void press();
    void release();
    void dropCandy();
    void endDropping();

    float instime = 0;
    bool ispress = false;
    int countItems = 0;
    int winplace = 0;
};

} // namespace games

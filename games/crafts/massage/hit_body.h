// The hand's trigger. Entering a massage point bulges the body's blend shape
// of the point's number, shrinks the point's marker away over 2 s, raises the
// indicator and runs the massage sound and a continuous haptic. A point is
// done once its marker is below a tenth of its size: noticed by the watch of
// the last point entered (which switches its collider off) or by the hand's
// leaving, whichever comes first, so that it counts once. Leaving early
// pauses the marker where it is. When every shown point is done the win
// comes once: the win sound, the HUD hidden, the end screen's win particles,
// and "ShowMyScreen" 2 s later.
//
// A point is named with three characters and the number of its blend shape
// in decimal ("pnt3"). A collider whose name holds no whole number that fits
// an int after its first three characters is no point: meeting it changes
// nothing. A point whose number names no blend shape of `body` plays
// without the bulge.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

// The blend-shape number a point's name gives; none for a name that is no point's.
std::optional<int> pointNumber(std::string_view name);

class hitBody : public platform::Component {
  public:
    // Has the skinned mesh renderer of the massaged body.
    platform::Handle<platform::SceneObject> body;
    // Has the animator switched on while massaging.
    platform::Handle<platform::SceneObject> hand;
    platform::Handle<platform::SceneObject> ind;
    // Hidden at the win.
    platform::Handle<platform::SceneObject> canvas1;

    void onEnterTrigger(platform::Collider& other) override;
    void onLeaveTrigger(platform::Collider& other) override;
    // The watch of the last point entered, then the win test.
    void onFrame() override;

    platform::Routine enableUI();

    int done() const { return countVal; }
    bool winPending() const { return activeUi; }
    platform::SceneObject* watched() const { return scaleObj.get(); }

    static void describe(platform::Describe<hitBody>& d);

  private:
    void watch();
    void win();
    // Writes weight `skinval` of the body's blend shapes, unless it names none.
    void setWeight(float weight);

    int skinval = 0;
    int countVal = 0;
    platform::Handle<platform::SceneObject> scaleObj;
    bool activeUi = true;
};

} // namespace games

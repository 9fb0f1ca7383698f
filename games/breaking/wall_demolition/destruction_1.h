// The wall demolition game's controller, on the object "Destruction": one of
// ten buildings drawn at random with its dust colour, the level line from
// "levelVal", the countdown with its whole seconds shown, and the loss when
// less than a second is left. The next-level button raises "levelVal".
#pragma once

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"
#include "platform/ui/text_label.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::SceneObject;

class destruction_1 : public platform::Component {
  public:
    // Element 0 is the countdown in seconds, counted down in place.
    List<float> time1;
    // The countdown runs and bricks count; true from start until either end.
    bool startTimer = false;
    List<Handle<SceneObject>> machines; // not read
    List<Handle<SceneObject>> buildings;
    // The building in play, drawn at start.
    static int buildingVal;
    Handle<platform::TextLabel> level;
    // The dust colour of each building.
    List<platform::Color> partClr;
    Handle<SceneObject> mypart;
    // Carries the followMouse drag and a box collider.
    Handle<SceneObject> machine;
    Handle<SceneObject> canvas;
    Handle<platform::TextLabel> timer;

    void onStart() override;
    void onFrame() override;

    // Bound to the end screen's next buttons.
    void nextLevel();

    // The whole seconds last shown.
    int secondsShown() const { return timeR; }

    static void describe(platform::Describe<destruction_1>& d);

  private:
    void lose();

    int timeR = 0;
    // The dust's particle system, whose start colour is the building's.
    Handle<platform::ParticleSystem> part;
};

} // namespace games

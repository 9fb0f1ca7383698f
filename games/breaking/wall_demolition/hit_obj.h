// The machine's striking part, a trigger: each brick still in the wall
// ("wall") that it meets falls out, is gone 3 s later and adds `Val` to the
// bar, while the countdown of "Destruction" runs. A full bar wins: the
// building goes, the machine drives off and "ShowMyScreen" comes 3 s later.
#pragma once

#include "games/breaking/wall_demolition/destruction_1.h"
#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"

namespace games {

class hitObj : public platform::Component {
  public:
    // Its image's fill amount, 0 to 1, is the progress.
    Handle<SceneObject> bar;
    Handle<SceneObject> machine;
    Handle<SceneObject> can;
    Handle<platform::ParticleSystem> mypart;
    // Fill added per brick.
    float Val = 0;

    void onStart() override;
    void onFrame() override;
    void onEnterTrigger(platform::Collider& other) override;

    // Started by name at the win.
    platform::Routine activeIt();

    // The win has not been taken yet.
    bool winOpen() const { return activeUi; }

    static void describe(platform::Describe<hitObj>& d);

  private:
    destruction_1& game();
    float fill() const;

    bool activeUi = false;
    Handle<destruction_1> game_;
};

} // namespace games

// The bubble-tea game's controller for the tea and the cream, and the owner
// of the four phase flags that it and the boba dropper (WaterCreate) share.
//
// One cup is made in four holds: boba balls drop into the glass (then water
// pours), the balls swell, iced tea pours and its layer rises with each
// particle hit on the glass floor (GrowTea), and the cream bag squeezes the
// cream full. The character then claps and the win comes 2 s later.
//
// The flags are static and put back only at this component's start, so a
// reloaded scene begins again from the intro.
#pragma once

#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"

namespace games {

class BubbleTea : public platform::Component {
  public:
    // The boba phase is closed (true in the intro and after the boba phase).
    static bool isDropBoba;
    static bool isBubbleScale; // the swell phase runs
    static bool isJuiceFillup; // the tea phase runs
    static bool isCreamUp;     // the cream phase runs

    platform::Handle<platform::SceneObject> Hint;
    platform::Handle<platform::ParticleSystem> WaterParticleSystem;
    platform::Handle<platform::SceneObject> TeaLayer;
    platform::Handle<platform::SceneObject> CreamLayer;
    platform::Handle<platform::SceneObject> creamBag;
    platform::Handle<platform::SceneObject> CharactorAnim;

    void onStart() override;
    void onFrame() override;

    // Bound to the end of the character's walk-in: the boba phase opens.
    void ChangeAnime();
    // One step of the tea's rise, sent by the glass floor for each tea hit.
    void GrowTea();
    // Started by name 2 s before the win.
    platform::Routine DelayinScreen();

    // Read-only views of the private state.
    float targetY() const { return valueY; }
    float targetScale() const { return scale; }
    float cream() const { return blendBar; }
    bool creamHeld() const { return isCream; }

    static void describe(platform::Describe<BubbleTea>& d);

  private:
    void teaStep();
    void creamStep();
    void fillCream();
    void endCream();

    float valueY = 0;
    float scale = 0;
    float blendBar = 0;
    bool isCream = false;
};

} // namespace games

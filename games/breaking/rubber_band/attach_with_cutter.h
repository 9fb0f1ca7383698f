// The cutter: what its trigger touches decides what happens. A band snaps
// off (counted by the controller) and flies away as a copy of the flying
// band; a bulb band also darkens the bulb; a bomb blows up; the balloon's
// hit box shrinks the balloon and colours its burst.
#pragma once

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"
#include "platform/render/material.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class AttachWithCutter : public platform::Component {
  public:
    Handle<SceneObject> aninObj; // the flying band to copy
    Handle<SceneObject> Level;   // holds the RubberBand
    Handle<SceneObject> Pos;
    Handle<SceneObject> sound;
    Handle<SceneObject> BombSound;
    Handle<platform::ParticleSystem> parti;
    Handle<platform::ParticleSystem> BaloonParti;
    List<platform::Material*> BaloonColour;

    void onEnterTrigger(platform::Collider& other) override;

    // Declared with the cutter; nothing starts it.
    Routine EndFun();

    int balloonHitsSeen() const { return num; }

    static void describe(platform::Describe<AttachWithCutter>& d);

  private:
    void snip();
    // Copies the flying band in the cut band's colour and sends it off;
    // `turned` first turns it to lie as the band did.
    void flyingBand(platform::Color colour, bool turned);

    int num = 0;
};

} // namespace games
